#include "ui/exchange/CsvColumns.h"

#include "core/CardFields.h"
#include "core/ShiftJisCut.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::string_view fullWidthSpace = "\x81\x40";

// The length of the character at the start of the text.
std::size_t characterLength(std::string_view text) {
    return text.size() >= 2 && isShiftJisLeadByte(text[0]) ? 2 : 1;
}

bool isBlank(std::string_view character) {
    return character == " " || character == "\t" || character == fullWidthSpace;
}

} // namespace

ColumnFields columnsInFieldOrder() {
    ColumnFields columns(cardFields.size());
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

// Walks the characters from the start, since the second byte of a
// double-byte character may look like a space.
std::string_view withoutSurroundingBlanks(std::string_view text) {
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text.substr(at));
        if (!isBlank(text.substr(at, length))) {
            begin = std::min(begin, at);
            end = at + length;
        }
        at += length;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

std::optional<int> fieldNamedBy(std::string_view heading) {
    const std::string_view name = withoutSurroundingBlanks(heading);
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        if (!name.empty() && name == cardFields[i].heading)
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<ColumnFields> columnsNamedBy(const std::vector<std::string>& headings,
                                           std::size_t fieldCount) {
    ColumnFields columns(headings.size(), columnLeftOut);
    std::vector<bool> taken(cardFields.size());
    std::size_t named = 0;
    std::size_t texts = 0;
    for (std::size_t column = 0; column < headings.size(); ++column) {
        if (!withoutSurroundingBlanks(headings[column]).empty())
            ++texts;
        const std::optional<int> field = fieldNamedBy(headings[column]);
        if (!field)
            continue;
        ++named;
        if (!taken[static_cast<std::size_t>(*field)]) {
            taken[static_cast<std::size_t>(*field)] = true;
            columns[column] = *field;
        }
    }
    const bool cardWide = fieldCount == cardFields.size();
    if (named == 0 || (cardWide && named * 2 <= texts))
        return std::nullopt;
    return columns;
}

void chooseColumnField(ColumnFields& columns, std::size_t column, int field) {
    if (field != columnLeftOut)
        std::replace(columns.begin(), columns.end(), field, columnLeftOut);
    columns.at(column) = field;
}

bool fillsAnyField(const ColumnFields& columns) {
    return std::any_of(columns.begin(), columns.end(),
                       [](int field) { return field != columnLeftOut; });
}
