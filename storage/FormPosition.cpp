/*
 * Reads and writes the main window's placement as four integer keys of one settings section,
 * through a table that pairs each key name with a pointer to the FormPlacement member it fills.
 * placementIn starts from the struct's defaults and overwrites only keys whose values parse;
 * setPlacement writes all four. The load and save helpers wrap these around IniFile::load and
 * IniFile::save, and saveFormPosition passes over the result of save.
 */
#include "storage/FormPosition.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {
constexpr std::string_view formSection = "Form";

// The values were read through a buffer of seven characters, terminator included.
constexpr std::size_t valueChars = 6;

struct PlacementKey {
    std::string_view name;
    int FormPlacement::*field;
};

constexpr std::array<PlacementKey, 4> placementKeys = {{
    {"Left", &FormPlacement::left},
    {"Top", &FormPlacement::top},
    {"Height", &FormPlacement::height},
    {"Width", &FormPlacement::width},
}};

// An optional sign and then decimal digits only.
bool parseDecimal(std::string_view text, int& number) {
    // from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') {
        // "+5" becomes "5"; "+" alone and "+-5" are refused, since from_chars would otherwise take
        // the "-5" left after the stripped plus.
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-')
            return false;
    }
    // A value out of int's range fails with result_out_of_range, and the end check refuses
    // trailing text, so "12px" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

FormPlacement placementIn(const IniFile& settings) {
    FormPlacement placement;
    for (const PlacementKey& key : placementKeys) {
        int number = 0;
        // With valueChars 6, "1234567" is read as "123456".
        if (parseDecimal(settings.value(formSection, key.name, valueChars), number))
            placement.*key.field = number;
    }
    return placement;
}

void setPlacement(IniFile& settings, const FormPlacement& placement) {
    for (const PlacementKey& key : placementKeys)
        settings.setValue(formSection, key.name, std::to_string(placement.*key.field));
}

FormPlacement loadFormPosition(const std::string& iniPath) {
    return placementIn(IniFile::load(iniPath));
}

void saveFormPosition(const std::string& iniPath, const FormPlacement& placement) {
    IniFile settings = IniFile::load(iniPath);
    setPlacement(settings, placement);
    settings.save(iniPath);
}
