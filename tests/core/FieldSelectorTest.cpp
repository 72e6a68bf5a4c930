/*
 * Checks getSortText and selectCondition. getSortText maps selectors 0 to 8 to card fields and
 * gives the empty string outside that range. selectCondition narrows a CardList in place to the
 * cards whose field equals a non-empty value, keeping view order.
 */
#include "core/FieldSelector.h"

#include <gtest/gtest.h>

namespace {

TEST(GetSortText, NamesNineFieldsAndReadsEmptyOtherwise) {
    TCard card;
    card.Kind = "k", card.Season = "s", card.Rank = "r", card.Storage = "p";
    card.Brand = "b", card.Status = "t", card.Cteg1 = "1", card.Cteg2 = "2";
    // Extra2 and Name are set, but no selector reads them; selector 8 reads Extra1.
    card.Extra1 = "c", card.Extra2 = "x", card.Name = "n";
    const char* expected[] = {"k", "s", "r", "p", "b", "t", "1", "2", "c"};
    ASSERT_EQ(selectorCount, 9);
    for (int sel = 0; sel < selectorCount; ++sel)
        EXPECT_EQ(getSortText(card, sel), expected[sel]) << sel;
    EXPECT_EQ(getSortText(card, 9), "");
    EXPECT_EQ(getSortText(card, -1), "");
}

class SelectConditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        add("A", "spring");
        add("B", "spring");
        add("A", "winter");
        add("A", "spring");
    }
    void add(const char* kind, const char* season) {
        auto card = std::make_shared<TCard>();
        card->Kind = kind;
        card->Season = season;
        // Each name is the card's position at adding, 0 to 3, so the checks can name cards.
        card->Name = std::to_string(view.count());
        view.append(card);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& card : view)
            result.push_back(card->Name);
        return result;
    }
    CardList view;
};

TEST_F(SelectConditionTest, EmptyValueLeavesTheViewAsItIs) {
    selectCondition(view, "", selector::kind);
    EXPECT_EQ(names(), (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST_F(SelectConditionTest, TwoStepsKeepWhatMeetsBothInViewOrderWhateverTheirOrder) {
    // A copied CardList holds the same card objects, so the two filtering orders can be compared
    // by identity at item 1.
    CardList other = view;
    selectCondition(view, "A", selector::kind);
    selectCondition(view, "spring", selector::season);
    selectCondition(other, "spring", selector::season);
    selectCondition(other, "A", selector::kind);
    EXPECT_EQ(names(), (std::vector<std::string>{"0", "3"}));
    ASSERT_EQ(other.count(), 2);
    EXPECT_EQ(other.item(1), view.item(1));
}

TEST_F(SelectConditionTest, OnlyExactBytesMatch) {
    // Case, a trailing space and a full-width form all differ in bytes from the stored kinds.
    for (const char* value : {"a", "A ", "\x82\x60" /* full-width A */, "none"}) {
        CardList copy = view;
        selectCondition(copy, value, selector::kind);
        EXPECT_TRUE(copy.empty()) << value;
    }
}

} // namespace
