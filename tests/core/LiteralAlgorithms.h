#pragma once

#include "core/CardList.h"
#include "core/CategoryTable.h"

// Word-for-word transcriptions of the row-by-row algorithms, quadratic and
// slow, kept only to prove the linear forms give identical results.
void literalSortByKind(CardList& dispList, const CategoryTable& table, int column, int selector);
void literalReassignIDs(const CardList& cardList, const CategoryTable& mainTable);
