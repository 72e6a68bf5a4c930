/*
 * Copies each heading into row 0 of the table; headings beyond its columns are dropped.
 */
#include "core/Headings.h"

void writeHeadings(CategoryTable& table, const std::array<std::string_view, 6>& texts) {
    for (int c = 0; c < static_cast<int>(texts.size()); ++c)
        table.setCell(c, 0, std::string(texts[static_cast<std::size_t>(c)]));
}
