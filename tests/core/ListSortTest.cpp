/*
 * Checks sortViewBy, which reorders a view of cards by one field, either by raw bytes or by the
 * order of a table column, ascending or descending, and which can report progress and be stopped.
 * Ties keep their view order, empty values end last in both directions, and a stopped sort leaves
 * the view untouched.
 */
#include "core/ListSort.h"

#include "core/Headings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Cards labelled 0, 1, 2 ... in view order, each with its kind.
CardList viewOfKinds(const std::vector<const char*>& kinds) {
    CardList view;
    for (const char* kind : kinds) {
        auto card = std::make_shared<TCard>();
        card->Kind = kind;
        // The position goes into Memo, so labelsOf reads back the order after sorting by kind.
        card->Memo = std::to_string(view.count());
        view.append(card);
    }
    return view;
}

std::string labelsOf(const CardList& view) {
    std::string labels;
    for (const auto& card : view)
        labels += card->Memo.str();
    return labels;
}

CategoryTable kindColumnHolding(std::initializer_list<const char*> kinds) {
    CategoryTable table;
    writeHeadings(table, headings::mainTable);
    table.setRowCount(10);
    int row = 1;
    for (const char* kind : kinds)
        table.setCell(0, row++, kind);
    table.setCell(1, 6, "W"); // the last used row lies below the column's end
    return table;
}

struct SortCase {
    const char* what;
    std::vector<const char*> kinds;
    bool byCategory;
    bool descending;
    const char* expected;
};

class SortViewBy : public testing::TestWithParam<SortCase> {};

TEST_P(SortViewBy, OrdersEveryCardOnViewAndKeepsTiesInViewOrder) {
    const SortCase& c = GetParam();
    const CategoryTable table = kindColumnHolding({"B", "A", "B"});
    CardList view = viewOfKinds(c.kinds);
    // A null table compares bytes only. Given the table, its column order of B, then A, comes
    // first.
    sortViewBy(view, {&TCard::Kind, c.byCategory ? &table : nullptr, 0}, c.descending);
    EXPECT_EQ(labelsOf(view), c.expected) << c.what;
}

// With kinds X A _ B C A and table order, B (3) comes first, then A (1, 5), then C and X by bytes,
// with the empty one last, giving 315402. Descending puts X and C ahead of A, A and B.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortViewBy,
    testing::Values(
        SortCase{"bytes, ascending, ties kept", {"b", "a", "", "c", "a"}, false, false, "14032"},
        SortCase{"bytes, descending, ties kept, empty still last",
                 {"b", "a", "", "c", "a"},
                 false,
                 true,
                 "30142"},
        // ASCII, then hiragana (0x82..), kanji (0x88..), half-width kana (0xB1)
        // and the later kanji (0xE0..): the bytes compare as unsigned.
        SortCase{"Shift-JIS byte order",
                 {"\xb1", "\x88\x9f", "Z", "\x82\xa0", "\xe0\x40"},
                 false,
                 false,
                 "23104"},
        SortCase{"table order first, then other values by bytes, empty last",
                 {"X", "A", "", "B", "C", "A"},
                 true,
                 false,
                 "315402"},
        SortCase{"table order reversed, ties kept, empty last",
                 {"X", "A", "", "B", "C", "A"},
                 true,
                 true,
                 "041532"}));

TEST(SortViewBy, AnEmptyViewStaysEmpty) {
    CardList view;
    sortViewBy(view, {&TCard::Name, nullptr, 0}, false);
    EXPECT_TRUE(view.empty());
}

// The view is a separate list of the same cards, so sorting it leaves the catalogue's order alone.
TEST(SortViewBy, LeavesTheCatalogueItSharesTheViewWithInItsOrder) {
    CardList catalogue = viewOfKinds({"b", "a"});
    CardList view = catalogue;
    sortViewBy(view, {&TCard::Kind, nullptr, 0}, false);
    EXPECT_EQ(labelsOf(view), "10");
    EXPECT_EQ(labelsOf(catalogue), "01");
}

// A view large enough for the sort to tell its steps several times.
CardList manyCardsOfKinds() {
    CardList view;
    for (int i = 0; i < 100000; ++i) {
        auto card = std::make_shared<TCard>();
        // 7919 is coprime to 1000, so each of the 1000 kinds occurs 100 times, scattered through
        // the view.
        card->Kind = std::to_string((i * 7919) % 1000);
        view.append(card);
    }
    return view;
}

// The callback returns true twice and false the third time, and the stopped sort returns false
// with every card where it was. The full run must report a done count that never falls and never
// passes all, and then leave the kinds in ascending byte order.
TEST(SortViewBy, StoppedLeavesTheViewAsItWasAndFinishedTellsItsSteps) {
    const CardList before = manyCardsOfKinds();
    CardList view = before;
    int told = 0;
    EXPECT_FALSE(sortViewBy(view, {&TCard::Kind, nullptr, 0}, false,
                            [&told](std::size_t, std::size_t) { return ++told < 3; }));
    EXPECT_EQ(told, 3);
    ASSERT_EQ(view.count(), before.count());
    for (int i = 0; i < view.count(); ++i)
        ASSERT_EQ(view.item(i), before.item(i)) << i;

    std::size_t lastDone = 0;
    bool neverBack = true;
    EXPECT_TRUE(
        sortViewBy(view, {&TCard::Kind, nullptr, 0}, false, [&](std::size_t done, std::size_t all) {
            neverBack &= done >= lastDone && done <= all;
            lastDone = done;
            return true;
        }));
    EXPECT_TRUE(neverBack);
    EXPECT_GT(lastDone, std::size_t{0});
    EXPECT_TRUE(std::is_sorted(view.begin(), view.end(), [](const auto& a, const auto& b) {
        return a->Kind.view() < b->Kind.view();
    }));
}

} // namespace
