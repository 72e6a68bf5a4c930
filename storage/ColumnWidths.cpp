/*
 * Reads and writes a grid's column widths as a comma-separated list under one settings section,
 * one key per grid. Reading is all or nothing: one bad entry or a wrong count gives an empty
 * vector.
 */
#include "storage/ColumnWidths.h"

#include <charconv>
#include <string>

namespace {
constexpr std::string_view columnSection = "ColumnWidths";
constexpr int widestColumn = 9999;

bool readWidth(std::string_view text, int& width) {
    // The whole piece must be a number: "12px", "", " 5" and "0" all fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
    return error == std::errc() && end == text.data() + text.size() && width >= 1 &&
           width <= widestColumn;
}
} // namespace

std::vector<int> columnWidthsIn(const IniFile& settings, std::string_view grid,
                                std::size_t columns) {
    const std::string value = settings.value(columnSection, grid);
    std::vector<int> widths;
    std::string_view rest = value;
    // An empty value gives no widths; a trailing comma as in "40," leaves an empty piece that
    // fails.
    while (!value.empty()) {
        const std::size_t comma = rest.find(',');
        int width = 0;
        if (!readWidth(rest.substr(0, comma), width))
            return {};
        widths.push_back(width);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (widths.size() != columns)
        return {};
    return widths;
}

void setColumnWidths(IniFile& settings, std::string_view grid, const std::vector<int>& widths) {
    std::string value;
    for (const int width : widths)
        value += (value.empty() ? "" : ",") + std::to_string(width);
    settings.setValue(columnSection, grid, value);
}
