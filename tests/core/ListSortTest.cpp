#include "core/ListSort.h"

#include "core/Headings.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Cards labelled 0, 1, 2 ... in view order, each with its kind.
CardList viewOfKinds(const std::vector<const char*>& kinds) {
    CardList view;
    for (const char* kind : kinds) {
        auto card = std::make_shared<TCard>();
        card->Kind = kind;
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
    sortViewBy(view, {&TCard::Kind, c.byCategory ? &table : nullptr, 0}, c.descending);
    EXPECT_EQ(labelsOf(view), c.expected) << c.what;
}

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

TEST(SortViewBy, LeavesTheCatalogueItSharesTheViewWithInItsOrder) {
    CardList catalogue = viewOfKinds({"b", "a"});
    CardList view = catalogue;
    sortViewBy(view, {&TCard::Kind, nullptr, 0}, false);
    EXPECT_EQ(labelsOf(view), "10");
    EXPECT_EQ(labelsOf(catalogue), "01");
}

} // namespace
