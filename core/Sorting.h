#pragma once

#include "core/CardList.h"
#include "core/CategoryTable.h"

// Reorders dispList by the row order of a table column: the cards whose
// selected field equals row 1's cell first, then row 2's, down to the table's
// last used row. A value standing in several rows counts at its first row;
// cards of one row keep their view order; cards whose value stands in no
// visited row leave the view. Linear in cards + rows.
void sortByKind(CardList& dispList, const CategoryTable& table, int column, int selector);
