/*
 * Row-by-row reference forms of sortByKind and reassignIDs, which the tests compare with the
 * faster versions.
 */
#include "tests/core/LiteralAlgorithms.h"

#include "core/FieldSelector.h"
#include "core/IdNumbers.h"
#include "core/ListTool.h"

// Each row up to the last used one moves the remaining matching cards into the result in view
// order, and cards that match no row are dropped.
void literalSortByKind(CardList& dispList, const CategoryTable& table, int column, int selector) {
    CardList remaining, result, snapshot;
    copyList(dispList, remaining);
    const int last = lastUsedRow(table);
    for (int row = 1; row <= last; ++row) {
        const std::string& value = table.cell(column, row);
        copyList(remaining, snapshot);
        int removed = 0;
        for (int index = 0; index < snapshot.count(); ++index) {
            if (getSortText(*snapshot.item(index), selector) == value) {
                result.append(snapshot.item(index));
                // Earlier deletions in this pass have shifted the remaining cards left of their
                // snapshot positions.
                remaining.deleteAt(index - removed);
                ++removed;
            }
        }
    }
    copyList(result, dispList);
}

// A later row of the same kind renumbers from 1 and overwrites the earlier numbers.
void literalReassignIDs(const CardList& cardList, const CategoryTable& mainTable) {
    for (int row = 1; row <= mainTable.rowCount() - 1; ++row) {
        const std::string& kind = mainTable.cell(0, row);
        const std::string& code = mainTable.cell(1, row);
        int n = 1;
        for (const auto& card : cardList)
            if (card->Kind == kind)
                card->ID = getIDForm(code, n++);
    }
}
