/*
 * Checks sortByKind, which orders a view by the first table row that holds each card's value in
 * one column and drops cards whose value has no row. A random test holds it to literalSortByKind.
 */
#include "core/Sorting.h"

#include "core/FieldSelector.h"
#include "core/Headings.h"
#include "tests/core/LiteralAlgorithms.h"

#include <gtest/gtest.h>

#include <random>

namespace {

CardList viewOfKinds(std::initializer_list<const char*> kinds) {
    CardList view;
    for (const char* kind : kinds) {
        auto card = std::make_shared<TCard>();
        card->Kind = kind;
        card->Name = std::to_string(view.count());
        view.append(card);
    }
    return view;
}

std::string namesOf(const CardList& view) {
    std::string names;
    for (const auto& card : view)
        names += card->Name;
    return names;
}

// Values fill the given column from row 1, under the headings.
CategoryTable tableWithColumn(int column, std::initializer_list<const char*> values) {
    CategoryTable table;
    writeHeadings(table, headings::mainTable);
    table.setRowCount(20);
    int row = 1;
    for (const char* value : values)
        table.setCell(column, row++, value);
    return table;
}

// B's first row comes first, so cards 1 and 3 lead, and the second B row finds no cards left.
TEST(SortByKind, OrdersByTheFirstRowOfEachValueAndKeepsViewOrderWithinARow) {
    CardList view = viewOfKinds({"A", "B", "A", "B"});
    sortByKind(view, tableWithColumn(0, {"B", "A", "B"}), 0, selector::kind);
    EXPECT_EQ(namesOf(view), "1302");
}

TEST(SortByKind, CardsOfValuesNotInTheColumnLeaveTheView) {
    CardList view = viewOfKinds({"A", "X", "A"});
    sortByKind(view, tableWithColumn(0, {"A"}), 0, selector::kind);
    EXPECT_EQ(namesOf(view), "02");
}

// Row 3 of column 2 is empty, and the kind cell at row 4 makes row 4 the last used row, so the
// empty seasons gather after S1, giving 3102. Without that cell no empty cell lies in range, and
// those cards are dropped.
TEST(SortByKind, EmptyValuesGatherAtTheFirstEmptyCellUpToTheLastUsedRow) {
    CardList view;
    for (const char* season : {"", "S1", "", "S2"}) {
        auto card = std::make_shared<TCard>();
        card->Season = season;
        card->Name = std::to_string(view.count());
        view.append(card);
    }
    CategoryTable table = tableWithColumn(2, {"S2", "S1"});
    table.setCell(0, 4, "longer kind column");
    sortByKind(view, table, 2, selector::season);
    EXPECT_EQ(namesOf(view), "3102");

    CategoryTable noGap = tableWithColumn(2, {"S2", "S1"});
    sortByKind(view, noGap, 2, selector::season);
    EXPECT_EQ(namesOf(view), "31");
}

// With no rows past the headings every card is dropped, and sorting an empty view leaves it empty.
TEST(SortByKind, HeadingsOnlyOrAnEmptyViewGiveAnEmptyView) {
    CardList view = viewOfKinds({"A"});
    CategoryTable headingsOnly;
    writeHeadings(headingsOnly, headings::mainTable);
    sortByKind(view, headingsOnly, 0, selector::kind);
    EXPECT_TRUE(view.empty());
    sortByKind(view, tableWithColumn(0, {"A"}), 0, selector::kind);
    EXPECT_TRUE(view.empty());
}

// Row 0 and column 3 are filled at random too, so the comparison covers the headings row and a
// last used row beyond column 0's cells. Unset cells leave gaps.
TEST(SortByKind, MatchesTheRowByRowReorderOnRandomViews) {
    std::mt19937 random(11);
    const char* values[] = {"", "a", "b", "c", "d", "e"};
    for (int round = 0; round < 300; ++round) {
        CategoryTable table;
        table.setRowCount(2 + static_cast<int>(random() % 10));
        for (int row = 0; row < table.rowCount(); ++row)
            for (int column : {0, 3})
                if (random() % 3 != 0)
                    table.setCell(column, row, values[random() % 6]);
        CardList view;
        const int cardCount = static_cast<int>(random() % 40);
        for (int i = 0; i < cardCount; ++i) {
            auto card = std::make_shared<TCard>();
            card->Kind = values[random() % 6];
            view.append(card);
        }
        CardList literal = view;
        sortByKind(view, table, 0, selector::kind);
        literalSortByKind(literal, table, 0, selector::kind);
        ASSERT_EQ(view.count(), literal.count()) << "round " << round;
        for (int i = 0; i < view.count(); ++i)
            ASSERT_EQ(view.item(i), literal.item(i)) << "round " << round << " card " << i;
    }
}

} // namespace
