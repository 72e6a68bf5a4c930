#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which card field each column of a CSV file fills, by field index, for a
// file whose first row names its columns; columnLeftOut for a column that
// fills none.
inline constexpr int columnLeftOut = -1;
using ColumnFields = std::vector<int>;

// The columns of a row the reading keeps; a user's sheet has far fewer, and
// a row of a million commas still takes the memory of these.
inline constexpr std::size_t columnsKept = 256;

// The 23 columns of a file without headings, each filling its field in turn.
ColumnFields columnsInFieldOrder();

// The text without the blanks around it: half-width and full-width spaces
// and tabs. Shift-JIS bytes.
std::string_view withoutSurroundingBlanks(std::string_view text);

// The field a heading names: the field's name as the export writes it, or
// one a user commonly gives it in a sheet of their own (購入日, 備考...), the
// blanks around it aside. Shift-JIS bytes.
std::optional<int> fieldNamedBy(std::string_view heading);

// The fields a first row of headings names, each field taken by the first
// column that names it; nothing when the row reads as a card rather than as
// headings. A row as wide as a card is headings only when most of its
// texts name fields, so that a card of a file without headings is never
// taken for them; a row of any other width could be no card anyway.
std::optional<ColumnFields> columnsNamedBy(const std::vector<std::string>& headings,
                                           std::size_t fieldCount);

// The column takes the field (or none); a field fills from one column only,
// so a column that had it is left out.
void chooseColumnField(ColumnFields& columns, std::size_t column, int field);

// True when some column fills a field.
bool fillsAnyField(const ColumnFields& columns);
