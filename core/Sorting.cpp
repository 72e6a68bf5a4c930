/*
 * Puts the view in the row order of one category-table column with a counting sort: the column
 * maps each value to its first row, each card is given its value's row, and the cards are then
 * moved into place row by row, with any card whose value is in no row left out.
 */
#include "core/Sorting.h"

#include "core/FieldSelector.h"

#include <string_view>
#include <unordered_map>
#include <vector>

void sortByKind(CardList& dispList, const CategoryTable& table, int column, int selector) {
    const int last = lastUsedRow(table);
    // try_emplace keeps the first row when a value repeats lower in the column; the keys view the
    // table's own cells.
    std::unordered_map<std::string_view, int> firstRowOfValue;
    for (int row = 1; row <= last; ++row)
        firstRowOfValue.try_emplace(table.cell(column, row), row);

    // A counting sort by row: each card is read once, each reference moved
    // once, and the cards that stand in no row are simply left behind.
    std::vector<CardRef> cards = dispList.release();
    // Slot r + 1 counts row r, and after the running sum slot r is where row r starts. With last =
    // 3, two cards in row 1 and one in row 3 give 5 slots [0,0,2,0,1], then [0,0,2,2,3].
    const std::size_t rowSlots = static_cast<std::size_t>(std::max(last, 0)) + 2;
    // Rows start at 1, so 0 marks a card in no row.
    std::vector<int> rowOfCard(cards.size(), 0);
    std::vector<std::size_t> placeOfRow(rowSlots, 0);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto found = firstRowOfValue.find(getSortText(*cards[i], selector));
        if (found == firstRowOfValue.end())
            continue;
        rowOfCard[i] = found->second;
        ++placeOfRow[static_cast<std::size_t>(found->second) + 1];
    }
    for (std::size_t row = 1; row < rowSlots; ++row)
        placeOfRow[row] += placeOfRow[row - 1];

    std::vector<CardRef> sorted(placeOfRow[rowSlots - 1]);
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (rowOfCard[i] != 0)
            sorted[placeOfRow[static_cast<std::size_t>(rowOfCard[i])]++] = std::move(cards[i]);
    dispList.assign(std::move(sorted));
}
