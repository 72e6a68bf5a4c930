/*
 * Tests Catalogue, which keeps every card in cardList and the cards on view in dispList, with
 * currentIndex pointing into the view and two heading tables. The fixture adds three cards of
 * kinds A, B and A through addNewCard. The tests cover filtering by kind and by pickUp, and
 * adding, copying, appending and deleting cards. They also cover renumbering from the view order
 * and the copy-on-write sharing that lets a view of every card share the catalogue's sequence.
 */
#include "core/Catalogue.h"

#include "core/Headings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // addNewCard returns the card's position in dispList, so the kind is set through the view.
        for (const char* kind : {"A", "B", "A"}) {
            const int index = catalogue.addNewCard();
            catalogue.dispList.item(index)->Kind = kind;
        }
    }
    Catalogue catalogue;
};

TEST_F(CatalogueTest, StartsEmptyWithTheHeadingsOfBothTables) {
    Catalogue fresh;
    EXPECT_TRUE(fresh.cardList.empty());
    EXPECT_EQ(fresh.mainTable.cell(1, 0), headings::mainTable[1]);
    EXPECT_EQ(fresh.expTable.cell(5, 0), headings::extendedTable[5]);
    EXPECT_EQ(fresh.currentIndex, 0);
}

TEST_F(CatalogueTest, NewCardJoinsAFilteredViewAtItsEnd) {
    catalogue.selectDisplay(false, "A");
    ASSERT_EQ(catalogue.dispList.count(), 2);
    // The new card joins the filtered view though its empty kind is not A; it is numbered 4, one
    // past the three cards held, and lands at cardList position 3.
    const int index = catalogue.addNewCard();
    EXPECT_EQ(index, 2);
    EXPECT_EQ(catalogue.dispList.item(index)->Kind, "");
    EXPECT_EQ(catalogue.dispList.item(index)->Number, "4");
    EXPECT_EQ(catalogue.cardList.item(3), catalogue.dispList.item(index));
}

// Raw pointers in list order, so two lists can be compared card for card by identity.
std::vector<const TCard*> cardsOf(const CardList& list) {
    std::vector<const TCard*> cards;
    for (const CardRef& card : list)
        cards.push_back(card.get());
    return cards;
}

// A view of every card shares the catalogue's sequence; each command that
// changes the catalogue must leave both lists as if each held its own copy.
TEST_F(CatalogueTest, AViewOfEveryCardFollowsEachChangeOfTheCatalogue) {
    struct Case {
        const char* command;
        std::function<void(Catalogue&)> run;
    };
    // The comma operator sets currentIndex before the delete runs.
    const Case cases[] = {
        {"new card", [](Catalogue& c) { c.addNewCard(); }},
        {"copy", [](Catalogue& c) { c.copyCardOnView(1); }},
        {"delete", [](Catalogue& c) { c.currentIndex = 1, c.deleteCardOnView(); }},
        {"delete the last", [](Catalogue& c) { c.currentIndex = 2, c.deleteCardOnView(); }},
        {"make new", [](Catalogue& c) { c.makeNew(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each command gets a fresh catalogue of three cards whose view, after showAll, shares the
        // catalogue's sequence.
        Catalogue shown;
        for (int i = 0; i < 3; ++i)
            shown.addNewCard();
        shown.showAll();
        ASSERT_TRUE(shown.dispList.sharesCardsWith(shown.cardList));
        const std::uint64_t before = shown.dispList.revision();
        c.run(shown);
        // The view must hold the same cards in the same order as the catalogue, and its revision
        // must have moved.
        EXPECT_EQ(cardsOf(shown.dispList), cardsOf(shown.cardList));
        EXPECT_NE(shown.dispList.revision(), before);
    }
}

TEST(CardListSharing, ACopyChangesApartFromItsOriginal) {
    CardList original;
    for (int i = 0; i < 3; ++i)
        original.append(std::make_shared<TCard>());
    const std::vector<const TCard*> three = cardsOf(original);
    const std::vector<std::function<void(CardList&)>> changes = {
        [](CardList& l) { l.append(std::make_shared<TCard>()); },
        [](CardList& l) { l.deleteAt(0); },
        [](CardList& l) { l.clear(); },
        [](CardList& l) { l.assign({}); },
        [](CardList& l) { l.release(); },
    };
    // Each change is tried on a copy, which must stop sharing and leave the original's three
    // cards, then on the original while another copy keeps the three; assigning other back
    // restores original for the next change.
    for (std::size_t change = 0; change < changes.size(); ++change) {
        SCOPED_TRACE(change);
        CardList copy = original;
        EXPECT_TRUE(copy.sharesCardsWith(original));
        changes[change](copy);
        EXPECT_FALSE(copy.sharesCardsWith(original));
        EXPECT_EQ(cardsOf(original), three);
        CardList other = original;
        changes[change](original);
        EXPECT_EQ(cardsOf(other), three);
        original = other;
    }
    CardList moved = std::move(original);
    EXPECT_EQ(cardsOf(moved), three);
    EXPECT_TRUE(original.empty());
}

TEST_F(CatalogueTest, CopyTakesTheTextsAndColourButNotNumbersPictureOrOtherReservedTexts) {
    const CardRef& source = catalogue.dispList.item(1);
    int field = 0;
    // Every field gets a distinct text, text0, text1 and so on, so a field copied into the wrong
    // member would show.
    for (auto member : cardFieldsByIndex)
        (*source).*member = "text" + std::to_string(field++);
    const int index = catalogue.copyCardOnView(1);
    const CardRef& copy = catalogue.dispList.item(index);
    EXPECT_EQ(catalogue.cardList.item(3), copy);
    for (int i = 0; i < cardFieldCount; ++i) {
        const auto member = cardFieldsByIndex[static_cast<std::size_t>(i)];
        // Number, ID, ImageFile and every field from index 19 on are not taken by the copy: Number
        // gets the next serial, 4, and the rest stay empty.
        const bool kept = member == &TCard::Number || member == &TCard::ID ||
                          member == &TCard::ImageFile || i >= 19;
        if (member == &TCard::Number)
            EXPECT_EQ(copy->Number, "4");
        else if (kept)
            EXPECT_EQ((*copy).*member, "") << i;
        else
            EXPECT_EQ((*copy).*member, (*source).*member) << i;
    }
}

TEST_F(CatalogueTest, AppendedCardsTakeFreshSerialNumbersAndEveryCardComesOnView) {
    catalogue.selectDisplay(false, "B");
    const std::vector<CardRef> cards = {std::make_shared<TCard>(), std::make_shared<TCard>()};
    cards[0]->Name = "first";
    cards[0]->Number = "1";
    cards[1]->Name = "second";
    // Appending under the B filter returns 3 with three cards already held; the given number 1 is
    // replaced by serials 4 and 5, and the view then shows all five cards.
    EXPECT_EQ(catalogue.appendCards(cards), 3);
    ASSERT_EQ(catalogue.cardList.count(), 5);
    EXPECT_EQ(catalogue.dispList.count(), 5);
    EXPECT_EQ(catalogue.cardList.item(3)->Name, "first");
    EXPECT_EQ(catalogue.cardList.item(3)->Number, "4");
    EXPECT_EQ(catalogue.cardList.item(4)->Name, "second");
    EXPECT_EQ(catalogue.cardList.item(4)->Number, "5");
}

TEST_F(CatalogueTest, CopyOnAnEmptyViewRaisesBeforeAnyCardIsMade) {
    // No card has kind none, so the view is empty and copying from position 0 throws before the
    // catalogue grows.
    catalogue.selectDisplay(false, "none");
    EXPECT_THROW(catalogue.copyCardOnView(0), ListIndexError);
    EXPECT_EQ(catalogue.cardList.count(), 3);
}

TEST_F(CatalogueTest, DisplaySelectorShowsAllOrTheKindTyped) {
    struct Case {
        bool showAllEntry;
        const char* text;
        int expected;
    } cases[] = {{true, "A", 3}, {false, "", 3}, {false, "A", 2}, {false, "Z", 0}};
    for (const auto& c : cases) {
        // A true show-all entry ignores the text and empty text shows all; otherwise the text
        // filters by kind, A giving two cards and Z none.
        catalogue.selectDisplay(c.showAllEntry, c.text);
        EXPECT_EQ(catalogue.dispList.count(), c.expected) << c.text;
    }
}

TEST_F(CatalogueTest, PickUpStartsFromTheWholeCatalogueEachTime) {
    catalogue.cardList.item(0)->Season = "S";
    catalogue.cardList.item(1)->Season = "S";
    // Cards 0 and 1 have season S, but only card 0 also has kind A. The pick with an empty kind
    // matches both, so each pick filters the whole catalogue, not the previous view.
    catalogue.pickUp({"A", "S"});
    ASSERT_EQ(catalogue.dispList.count(), 1);
    EXPECT_EQ(catalogue.dispList.item(0), catalogue.cardList.item(0));
    catalogue.pickUp({"", "S"});
    EXPECT_EQ(catalogue.dispList.count(), 2);
    catalogue.pickUp({});
    EXPECT_EQ(catalogue.dispList.count(), 3);
}

TEST_F(CatalogueTest, RenumberingMakesTheViewOrderTheCatalogueOrder) {
    EXPECT_TRUE(catalogue.canRenumberSerials());
    catalogue.selectDisplay(false, "A");
    // Renumbering is allowed only while the view shows every card.
    EXPECT_FALSE(catalogue.canRenumberSerials());
    catalogue.showAll();
    CardList reversed;
    for (int i = 2; i >= 0; --i)
        reversed.append(catalogue.dispList.item(i));
    catalogue.dispList = reversed;
    // The catalogue takes the reversed view's order, and numbers are rewritten 1 to 3 in that
    // order.
    catalogue.renumberSerials();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(catalogue.cardList.item(i), reversed.item(i));
        EXPECT_EQ(catalogue.cardList.item(i)->Number, std::to_string(i + 1));
    }
}

TEST_F(CatalogueTest, MakeNewEmptiesBothListsAndKeepsTheRest) {
    catalogue.userName = "u";
    catalogue.currentIndex = 2;
    catalogue.makeNew();
    EXPECT_TRUE(catalogue.cardList.empty());
    EXPECT_TRUE(catalogue.dispList.empty());
    EXPECT_EQ(catalogue.userName, "u");
    // makeNew empties the lists but leaves userName and currentIndex as they were.
    EXPECT_EQ(catalogue.currentIndex, 2);
}

TEST(TodayDayNumber, IsAWholeDayAfter2024) {
    const double today = todayDayNumber();
    EXPECT_EQ(today, std::floor(today));
    EXPECT_GT(today, 45429.0);
}

} // namespace
