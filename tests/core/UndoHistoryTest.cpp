/*
 * Checks that UndoHistory keeps its held bytes within budgetBytes by forgetting the oldest steps,
 * yet keeps the newest step even when that step alone is over budget. It also checks that the
 * content token names each reachable state and returns to the same value on undo or redo.
 */
#include "core/UndoHistory.h"

#include "storage/CatalogueSave.h"
#include "tests/core/CommandFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An import of cards whose memos hold about a mebibyte between them.
std::unique_ptr<CatalogueCommand> bigImport(const Catalogue& catalogue) {
    // 256 memos of 4000 bytes make 1,024,000 bytes per import.
    std::vector<TCard> cards(256, catalogue.blankCard());
    for (TCard& card : cards)
        card.Memo = std::string(4000, 'm');
    return insertCardsCommand(std::move(cards), CommandLabel::importCsv);
}

// Enough imports that the first of them must be forgotten.
constexpr std::size_t importsBeyondBudget = UndoHistory::budgetBytes / (256 * 4000) + 8;

// The user-name step is the first one forgotten, so undoing everything never reaches it and the
// name stays "first". Redoing everything must restore the newest bytes exactly.
TEST(UndoHistory, KeepsWithinItsBudgetByForgettingTheOldestSteps) {
    Catalogue catalogue = commandTestCatalogue();
    UndoHistory history;
    history.perform(catalogue, setUserNameCommand("first"));
    for (std::size_t i = 0; i < importsBeyondBudget; ++i) {
        history.perform(catalogue, bigImport(catalogue));
        EXPECT_LE(history.heldBytes(), UndoHistory::budgetBytes);
    }
    const std::string newest = catalogueBytes(catalogue);
    std::size_t undone = 0;
    while (history.canUndo()) {
        EXPECT_NE(history.undo(catalogue).label(), CommandLabel::userName)
            << "the oldest step goes first";
        ++undone;
    }
    EXPECT_GT(undone, 1u);
    EXPECT_LT(undone, importsBeyondBudget);
    EXPECT_EQ(catalogue.userName, "first");
    while (history.canRedo())
        history.redo(catalogue);
    EXPECT_EQ(catalogueBytes(catalogue), newest);
}

// The import is larger than the whole budget on its own and is still kept, while the name step
// before it is forgotten. After one undo nothing is left, and the catalogue cannot return to its
// start.
TEST(UndoHistory, KeepsTheNewestStepEvenWhenItAloneIsOverTheBudget) {
    Catalogue catalogue = commandTestCatalogue();
    const std::string before = catalogueBytes(catalogue);
    UndoHistory history;
    history.perform(catalogue, setUserNameCommand("first"));
    std::vector<TCard> cards(UndoHistory::budgetBytes / 4000 + 1, catalogue.blankCard());
    for (TCard& card : cards)
        card.Memo = std::string(4000, 'm');
    history.perform(catalogue, insertCardsCommand(std::move(cards), CommandLabel::importCsv));
    ASSERT_TRUE(history.canUndo());
    EXPECT_EQ(history.nextUndo()->label(), CommandLabel::importCsv);
    history.undo(catalogue);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(catalogue.userName, "first");
    EXPECT_NE(catalogueBytes(catalogue), before);
}

// Undo and redo return earlier tokens, but performing b again after an undo gives a fresh token,
// even though the content matches the state that was undone.
TEST(UndoHistory, TheContentTokenFollowsUndoAndRedo) {
    Catalogue catalogue = commandTestCatalogue();
    UndoHistory history;
    const std::uint64_t start = history.contentToken();
    history.perform(catalogue, setUserNameCommand("a"));
    const std::uint64_t saved = history.contentToken();
    EXPECT_NE(saved, start);
    history.perform(catalogue, setUserNameCommand("b"));
    const std::uint64_t changed = history.contentToken();
    EXPECT_NE(changed, saved);
    history.undo(catalogue);
    EXPECT_EQ(history.contentToken(), saved);
    history.redo(catalogue);
    EXPECT_EQ(history.contentToken(), changed);
    history.undo(catalogue);
    history.perform(catalogue, setUserNameCommand("b"));
    EXPECT_NE(history.contentToken(), changed) << "a new step is new content to the history";
    EXPECT_NE(history.contentToken(), saved);
    history.undo(catalogue);
    history.undo(catalogue);
    EXPECT_EQ(history.contentToken(), start);
}

// importsKept counts the imports still in the catalogue after every reachable undo, and that state
// must carry the token it had right after that import.
TEST(UndoHistory, TheOldestStateStillReachableKeepsItsTokenWhenOlderStepsAreForgotten) {
    Catalogue catalogue = commandTestCatalogue();
    const int startCards = catalogue.cardList.count();
    UndoHistory history;
    std::vector<std::uint64_t> tokenAfterImport;
    for (std::size_t i = 0; i < importsBeyondBudget; ++i) {
        history.perform(catalogue, bigImport(catalogue));
        tokenAfterImport.push_back(history.contentToken());
    }
    while (history.canUndo())
        history.undo(catalogue);
    const int importsKept = (catalogue.cardList.count() - startCards) / 256;
    ASSERT_GT(importsKept, 0);
    EXPECT_EQ(history.contentToken(), tokenAfterImport[static_cast<std::size_t>(importsKept - 1)]);
}

// With no step, nextUndo and nextRedo give null, and undo or redo throws std::logic_error.
TEST(UndoHistory, UndoOrRedoWithNothingThereIsRefused) {
    Catalogue catalogue = commandTestCatalogue();
    UndoHistory history;
    EXPECT_EQ(history.nextUndo(), nullptr);
    EXPECT_EQ(history.nextRedo(), nullptr);
    EXPECT_THROW(history.undo(catalogue), std::logic_error);
    EXPECT_THROW(history.redo(catalogue), std::logic_error);
}

} // namespace
