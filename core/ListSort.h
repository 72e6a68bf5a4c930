#pragma once

#include "core/CardField.h"
#include "core/CardList.h"
#include "core/CategoryTable.h"

#include <cstddef>
#include <functional>

// How a list heading orders the cards on view by one field. A field whose
// choices come from a table column follows that column's row order, as the
// user arranged it there; values the column does not hold come after it, in
// Shift-JIS byte order, and so does every other field. Empty values come
// last in both directions.
struct ListSortKey {
    CardMember field = nullptr;
    const CategoryTable* categoryOrder = nullptr; // none: byte order alone
    int column = 0;
};

// The key of a field: its table column's order when it offers choices.
ListSortKey listSortKeyFor(const CardField& field, const CategoryTable& mainTable,
                           const CategoryTable& expTable);

// Told now and then how many of all its steps a long sort has done; false
// asks the sort to stop.
using SortSteps = std::function<bool(std::size_t done, std::size_t all)>;

// Reorders dispList by the key, ascending or descending. Cards of equal
// value keep their view order; no card leaves the view. False when the steps
// asked it to stop, dispList then being as it was.
bool sortViewBy(CardList& dispList, const ListSortKey& key, bool descending,
                const SortSteps& steps = {});
