// What the view shows after a command and its undo.
#include "core/CatalogueCommand.h"
#include "core/IdNumbers.h"
#include "core/Permutation.h"
#include "core/UndoHistory.h"
#include "tests/core/CommandFixture.h"

#include <gtest/gtest.h>

namespace {

// Collects raw pointers, so the checks compare which card objects a list holds rather than equal
// copies.
std::vector<const TCard*> cardsOf(const CardList& list) {
    std::vector<const TCard*> cards;
    for (const CardRef& card : list)
        cards.push_back(card.get());
    return cards;
}

class CommandView : public ::testing::Test {
protected:
    // The cards of the first kind: catalogue cards 0 and 3.
    void showFirstKind() {
        catalogue.selectDisplay(false, catalogue.mainTable.cell(kindColumn, 1));
        // An ASSERT inside this helper returns only from the helper, so the test goes on after a
        // failure.
        ASSERT_EQ(catalogue.dispList.count(), 2);
    }

    Catalogue catalogue = commandTestCatalogue();
    UndoHistory history;
};

TEST_F(CommandView, UndoOfADeleteOnAFilteredViewPutsTheCardBackInItsPlace) {
    showFirstKind();
    catalogue.currentIndex = 0;
    const auto viewBefore = cardsOf(catalogue.dispList);
    const auto catalogueBefore = cardsOf(catalogue.cardList);
    // View index 0 is catalogue card 0. After the delete, the one card left in the view is current
    // at index 0.
    history.perform(catalogue, deleteCardCommand(0));
    EXPECT_EQ(catalogue.dispList.count(), 1);
    EXPECT_EQ(catalogue.currentIndex, 0);

    // Undo must put the same card object back at its old place in both lists, and name catalogue
    // card 0 as the card concerned.
    const CatalogueCommand& undone = history.undo(catalogue);
    EXPECT_EQ(cardsOf(catalogue.dispList), viewBefore);
    EXPECT_EQ(cardsOf(catalogue.cardList), catalogueBefore);
    EXPECT_EQ(catalogue.currentIndex, 0);
    EXPECT_EQ(undone.cardConcerned(false), 0);
    // The filtered view stays a separate list from the catalogue after the undo.
    EXPECT_FALSE(catalogue.dispList.sharesCardsWith(catalogue.cardList));
}

TEST_F(CommandView, AViewOfEveryCardSharesTheCatalogueAgainAfterEachStep) {
    catalogue.showAll();
    history.perform(catalogue, deleteCardCommand(2));
    EXPECT_TRUE(catalogue.dispList.sharesCardsWith(catalogue.cardList));
    history.undo(catalogue);
    EXPECT_TRUE(catalogue.dispList.sharesCardsWith(catalogue.cardList));
    history.perform(catalogue, insertCardsCommand({catalogue.blankCard()}, CommandLabel::newCard));
    EXPECT_TRUE(catalogue.dispList.sharesCardsWith(catalogue.cardList));
    // The new card, catalogue index 5, becomes current. Undo makes the last remaining card, index
    // 4, current.
    EXPECT_EQ(catalogue.currentIndex, 5);
    history.undo(catalogue);
    EXPECT_TRUE(catalogue.dispList.sharesCardsWith(catalogue.cardList));
    EXPECT_EQ(catalogue.currentIndex, 4);
}

TEST_F(CommandView, ANewCardJoinsAFilteredViewAndLeavesItOnUndo) {
    showFirstKind();
    catalogue.currentIndex = 1;
    const auto viewBefore = cardsOf(catalogue.dispList);
    history.perform(catalogue, insertCardsCommand({catalogue.blankCard()}, CommandLabel::newCard));
    ASSERT_EQ(catalogue.dispList.count(), 3);
    // The new card goes to the end of both lists, index 5 of the catalogue and 2 of the view, and
    // becomes current.
    EXPECT_EQ(catalogue.dispList.item(2), catalogue.cardList.item(5));
    EXPECT_EQ(catalogue.currentIndex, 2);
    EXPECT_EQ(history.nextUndo()->cardConcerned(true), 5);
    // With false, the command names the card shown before it: view index 1 was catalogue card 3.
    EXPECT_EQ(history.nextUndo()->cardConcerned(false), 3) << "the card shown before";
    history.undo(catalogue);
    EXPECT_EQ(cardsOf(catalogue.dispList), viewBefore);
    EXPECT_EQ(catalogue.currentIndex, 1);
}

TEST_F(CommandView, UndoOfAnImportTakesItsCardsOutOfAViewRebuiltSince) {
    const std::string coat = catalogue.mainTable.cell(kindColumn, 1);
    std::vector<CardRef> read;
    for (int i = 0; i < 3; ++i)
        read.push_back(std::make_shared<TCard>(*catalogue.cardList.item(0)));
    // Three copies of card 0 are imported, so the view of its kind rebuilt afterwards holds five
    // cards, cards 0 and 3 among them.
    history.perform(catalogue,
                    insertCardsCommand(catalogue.numberedForAppend(read), CommandLabel::importCsv));
    ASSERT_EQ(catalogue.cardList.count(), 8);
    catalogue.selectDisplay(false, coat);
    permuteList(catalogue.dispList, {4, 0, 3, 1, 2}); // imported cards first and in the middle
    catalogue.currentIndex = 4;
    // Undo must take the imported cards out of a view it did not build, wherever they stand. The
    // two older cards stay, and the current index stays inside them.
    history.undo(catalogue);
    EXPECT_EQ(catalogue.cardList.count(), 5);
    EXPECT_EQ(catalogue.dispList.count(), 2);
    for (const CardRef& card : catalogue.dispList)
        EXPECT_LT(catalogue.cardList.indexOf(card), 5);
    EXPECT_TRUE(catalogue.currentIndex >= 0 && catalogue.currentIndex < 2);
}

TEST_F(CommandView, UndoOfAReorderRestoresTheViewOrder) {
    catalogue.showAll();
    catalogue.currentIndex = 4;
    const auto before = cardsOf(catalogue.dispList);
    history.perform(catalogue, reorderViewCommand({4, 3, 2, 1, 0}));
    EXPECT_EQ(catalogue.dispList.item(0).get(), before[4]);
    EXPECT_EQ(cardsOf(catalogue.cardList), before) << "a reorder leaves the catalogue's order";
    history.undo(catalogue);
    EXPECT_EQ(cardsOf(catalogue.dispList), before);
    // Undo restores the order before the reversal and leaves the current index at 4.
    EXPECT_EQ(catalogue.currentIndex, 4);
}

// A reorder by a table leaves off the cards whose value the table lacks;
// undo brings them back in their places.
TEST_F(CommandView, UndoOfAReorderThatLeftCardsOffBringsThemBack) {
    catalogue.showAll();
    const auto before = cardsOf(catalogue.dispList);
    // With a kept count of 3, the view becomes the cards at the first three indices, 3, 0 and 4,
    // and the other two leave the view.
    history.perform(catalogue, reorderViewCommand({3, 0, 4, 1, 2}, 3));
    EXPECT_EQ(cardsOf(catalogue.dispList),
              (std::vector<const TCard*>{before[3], before[0], before[4]}));
    EXPECT_EQ(cardsOf(catalogue.cardList), before);
    history.undo(catalogue);
    EXPECT_EQ(cardsOf(catalogue.dispList), before);
    history.redo(catalogue);
    // Redo leaves off the same two cards again.
    EXPECT_EQ(catalogue.dispList.count(), 3);
}

TEST_F(CommandView, AReorderOfAViewThatChangedSizeIsLeftAlone) {
    catalogue.showAll();
    history.perform(catalogue, reorderViewCommand({4, 3, 2, 1, 0}));
    // The view shrinks from five cards to two after the reorder, so undo and redo leave it as it
    // is.
    showFirstKind();
    const auto narrowed = cardsOf(catalogue.dispList);
    history.undo(catalogue);
    EXPECT_EQ(cardsOf(catalogue.dispList), narrowed);
    history.redo(catalogue);
    EXPECT_EQ(cardsOf(catalogue.dispList), narrowed);
}

TEST_F(CommandView, RenumberingTakesTheViewOrderAndUndoGivesTheOldNumbersBack) {
    catalogue.showAll();
    history.perform(catalogue, reorderViewCommand({1, 0, 2, 4, 3}));
    const auto viewOrder = cardsOf(catalogue.dispList);
    // A hand-typed number that renumbering replaces and that undo must give back byte for byte.
    catalogue.cardList.item(0)->Number = "\x82\x50"; // a hand-typed full-width １
    const auto catalogueOrder = cardsOf(catalogue.cardList);
    history.perform(catalogue, renumberSerialsCommand(catalogue));
    // Renumbering puts the catalogue in the view's order and writes the numbers 1 to 5 as text.
    EXPECT_EQ(cardsOf(catalogue.cardList), viewOrder);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(catalogue.cardList.item(i)->Number, std::to_string(i + 1));
    history.undo(catalogue);
    EXPECT_EQ(cardsOf(catalogue.cardList), catalogueOrder);
    EXPECT_EQ(catalogue.cardList.item(0)->Number, "\x82\x50");
    EXPECT_EQ(catalogue.dispList.count(), 5);
    history.redo(catalogue);
    EXPECT_EQ(cardsOf(catalogue.cardList), viewOrder);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(catalogue.cardList.item(i)->Number, std::to_string(i + 1));
}

TEST_F(CommandView, ANewCatalogueAndItsUndoShowEveryCard) {
    showFirstKind();
    history.perform(catalogue, clearCardsCommand());
    EXPECT_TRUE(catalogue.dispList.empty());
    // Clearing leaves an empty view and -1. Undo shows every card with the first current, not the
    // narrowed view from before.
    EXPECT_EQ(catalogue.currentIndex, -1);
    history.undo(catalogue);
    EXPECT_EQ(catalogue.dispList.count(), 5);
    EXPECT_EQ(catalogue.currentIndex, 0);
}

// A single card's change keeps the identification counts, so that the next
// number of a kind does not count every card again.
TEST_F(CommandView, ASingleCardCommandKeepsTheIdCountsDescribingTheCatalogue) {
    const std::string coat = catalogue.mainTable.cell(kindColumn, 1);
    // Fixture cards 0 and 3 carry the first kind's code, so the next number is 3.
    ASSERT_EQ(catalogue.nextIDNum(coat), "CT - 3");
    TCard card = catalogue.blankCard();
    card.ID = "CT - 7";
    history.perform(catalogue, insertCardsCommand({card}, CommandLabel::newCard));
    EXPECT_TRUE(catalogue.idCodeCounts().describes(catalogue.cardList));
    // The next number follows the count of cards with the code, not the highest number: adding a
    // card numbered 7 gives 4, not 8.
    EXPECT_EQ(catalogue.nextIDNum(coat), "CT - 4");
    history.perform(catalogue, deleteCardCommand(0));
    EXPECT_TRUE(catalogue.idCodeCounts().describes(catalogue.cardList));
    // Deleting card 0 brings the count of that code back to two.
    EXPECT_EQ(catalogue.nextIDNum(coat), "CT - 3");
    history.undo(catalogue);
    history.undo(catalogue);
    EXPECT_TRUE(catalogue.idCodeCounts().describes(catalogue.cardList));
    EXPECT_EQ(catalogue.nextIDNum(coat), "CT - 3");
}

} // namespace
