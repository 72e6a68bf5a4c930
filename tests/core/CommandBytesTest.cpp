/*
 * Checks that each kind of catalogue command writes bytes that readCommand turns back into the
 * same bytes, and that cut, extended, damaged or malformed bytes read as nullptr. It then checks
 * replayRecords, which takes a journal of perform, undo and redo records. It must either run the
 * whole journal onto a catalogue and its UndoHistory, or refuse it and leave both untouched.
 * catalogueBytes, the bytes a save would write, measures whether the catalogue changed.
 */
#include "core/CatalogueCommand.h"
#include "core/CommandReplay.h"
#include "core/UndoHistory.h"
#include "storage/CatalogueSave.h"
#include "tests/core/CommandFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string bytesOf(const CatalogueCommand& command) {
    std::string bytes;
    command.writeBytes(bytes);
    return bytes;
}

// One sample per command kind, plus a second reorder with a kept count of 1. The Shift-JIS texts
// carry bytes that a text conversion could alter.
std::vector<std::string> sampleCommandBytes() {
    const Catalogue catalogue = commandTestCatalogue();
    TCard card = *catalogue.cardList.item(2);
    card.Name = sjisTexts[0];
    std::vector<std::string> samples;
    samples.push_back(bytesOf(*storeCardCommand(2, card)));
    samples.push_back(
        bytesOf(*insertCardsCommand({catalogue.blankCard(), card}, CommandLabel::importCsv)));
    samples.push_back(bytesOf(*deleteCardCommand(1)));
    samples.push_back(
        bytesOf(*setTableCommand(TableId::extended, catalogue.expTable, CommandLabel::editTable)));
    samples.push_back(bytesOf(*setUserNameCommand(sjisTexts[1])));
    samples.push_back(bytesOf(*reorderViewCommand({2, 0, 1})));
    samples.push_back(bytesOf(*reorderViewCommand({2, 0, 1}, 1)));
    samples.push_back(bytesOf(*renumberSerialsCommand({1, 0, 2, 4, 3})));
    samples.push_back(bytesOf(*reassignIDsCommand()));
    samples.push_back(bytesOf(*clearCardsCommand()));
    samples.push_back(bytesOf(*replaceCatalogueCommand(commandTestCatalogue())));
    return samples;
}

TEST(CommandBytes, EachKindReadsBackToTheSameBytes) {
    for (const std::string& bytes : sampleCommandBytes()) {
        const auto command = readCommand(bytes);
        // The messages treat byte 0 as the kind, and the malformed cases below treat byte 1 as the
        // label.
        ASSERT_NE(command, nullptr) << "kind " << int(bytes[0]);
        EXPECT_EQ(bytesOf(*command), bytes);
    }
}

TEST(CommandBytes, ACommandCutShortOrFollowedByMoreIsRefused) {
    for (const std::string& bytes : sampleCommandBytes()) {
        // Every prefix shorter than the whole command, the empty one included, must be refused.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_EQ(readCommand(bytes.substr(0, length)), nullptr)
                << "kind " << int(bytes[0]) << " cut at " << length;
        // A single trailing zero byte also makes the command unreadable.
        EXPECT_EQ(readCommand(bytes + '\0'), nullptr) << "kind " << int(bytes[0]);
    }
}

// Bytes a damaged journal may hold: whatever is read back is exactly the
// command those bytes describe, or nothing.
TEST(CommandBytes, DamagedBytesReadAsNothingOrAsExactlyThemselves) {
    // A fixed seed makes each run damage the same bytes.
    std::mt19937 random(5);
    for (const std::string& sample : sampleCommandBytes()) {
        for (int round = 0; round < 500; ++round) {
            std::string damaged = sample;
            // One to three bytes get random values. A value may equal the old byte and leave the
            // sample whole, which the check below still accepts.
            for (int flips = 1 + static_cast<int>(random() % 3); flips > 0; --flips)
                damaged[random() % damaged.size()] = static_cast<char>(random());
            if (const auto command = readCommand(damaged)) {
                // Re-writing must reproduce the damaged bytes exactly, so no two different byte
                // strings read as one command.
                ASSERT_EQ(bytesOf(*command), damaged) << "kind " << int(sample[0]);
            }
        }
    }
}

TEST(CommandBytes, MalformedIntentIsRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The offsets written into these copies depend on the byte layout of this three-index reorder.
    std::string reorder = bytesOf(*reorderViewCommand({2, 0, 1}));
    std::string repeated = reorder;
    repeated[10] = 2; // {2, 2, 1}
    std::string outside = reorder;
    outside[10] = 3; // {2, 3, 1}
    std::string negative = reorder;
    negative[13] = '\xff'; // the middle index below zero
    std::string keptTooMany = reorder;
    keptTooMany[18] = 4; // four of three cards kept on view
    std::string keptNegative = reorder;
    keptNegative[21] = '\xff';
    std::string tableId =
        bytesOf(*setTableCommand(TableId::main, CategoryTable{}, CommandLabel::editTable));
    tableId[2] = 2;
    std::string foreignLabel = bytesOf(*deleteCardCommand(0));
    foreignLabel[1] = static_cast<char>(CommandLabel::editCard);
    std::string unknownKind = bytesOf(*reassignIDsCommand());
    unknownKind[0] = 11;
    std::string unknownLabel = bytesOf(*reassignIDsCommand());
    unknownLabel[1] = 15;
    std::string hugeText = bytesOf(*setUserNameCommand("abc"));
    hugeText[5] = '\x7f'; // a length far beyond the bytes
    const Case cases[] = {
        {"a permutation repeating an index", repeated},
        {"a permutation beyond its size", outside},
        {"a negative index in a permutation", negative},
        {"more cards kept on view than reordered", keptTooMany},
        {"fewer than no cards kept on view", keptNegative},
        {"a third table", tableId},
        {"a label the kind does not carry", foreignLabel},
        {"an unknown kind", unknownKind},
        {"an unknown label", unknownLabel},
        {"a text longer than the bytes", hugeText},
        {"nothing at all", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readCommand(c.bytes), nullptr) << c.what;
}

// A journal whose records do not all fit is refused before any of it runs.
TEST(CommandReplay, AJournalWithABadRecordChangesNothing) {
    // deleteFifth fits the five-card fixture only until a card goes, and renumberThree orders
    // three cards where the fixture has five.
    const std::string store = bytesOf(*storeCardCommand(0, TCard{}));
    const std::string deleteFirst = bytesOf(*deleteCardCommand(0));
    const std::string deleteFifth = bytesOf(*deleteCardCommand(4));
    const std::string renumberThree = bytesOf(*renumberSerialsCommand({0, 2, 1}));
    struct Case {
        const char* what;
        std::vector<ReplayRecord> records;
    };
    const Case cases[] = {
        {"an undo with nothing to undo",
         {{ReplayStep::perform, store}, {ReplayStep::undo, {}}, {ReplayStep::undo, {}}}},
        {"a redo with nothing to redo", {{ReplayStep::perform, store}, {ReplayStep::redo, {}}}},
        {"a redo after a new command",
         {{ReplayStep::perform, store},
          {ReplayStep::undo, {}},
          {ReplayStep::perform, store},
          {ReplayStep::redo, {}}}},
        {"a card beyond the catalogue once one went",
         {{ReplayStep::perform, deleteFirst}, {ReplayStep::perform, deleteFifth}}},
        {"a renumbering of another count",
         {{ReplayStep::perform, store}, {ReplayStep::perform, renumberThree}}},
        {"unreadable bytes in the middle",
         {{ReplayStep::perform, store},
          {ReplayStep::perform, store.substr(0, 9)},
          {ReplayStep::perform, store}}},
        {"bytes on an undo", {{ReplayStep::perform, store}, {ReplayStep::undo, store}}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh fixture and an empty history, so each refusal is judged
        // alone.
        Catalogue catalogue = commandTestCatalogue();
        const std::string before = catalogueBytes(catalogue);
        UndoHistory history;
        // False must come with the saved bytes unchanged and nothing to undo, so a refused journal
        // applies none of the records before its bad one.
        EXPECT_FALSE(replayRecords(catalogue, history, c.records)) << c.what;
        EXPECT_EQ(catalogueBytes(catalogue), before) << c.what;
        EXPECT_FALSE(history.canUndo()) << c.what;
    }
}

TEST(CommandReplay, AJournalMayUndoWhatTheHistoryHeldBeforeIt) {
    Catalogue catalogue = commandTestCatalogue();
    const std::string start = catalogueBytes(catalogue);
    UndoHistory history;
    // The history holds one delete, of the last card, before the journal starts.
    history.perform(catalogue, deleteCardCommand(4));
    // After that delete four cards remain, so index 3 is the last. The journal's second undo
    // reaches past its own records to the delete performed before it.
    const std::string deleteLast = bytesOf(*deleteCardCommand(3));
    const std::vector<ReplayRecord> records = {
        {ReplayStep::perform, deleteLast}, {ReplayStep::undo, {}}, {ReplayStep::undo, {}}};
    ASSERT_TRUE(replayRecords(catalogue, history, records));
    // Both deletes undone give back the starting bytes and leave redo possible.
    EXPECT_EQ(catalogueBytes(catalogue), start);
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.canRedo());
}

} // namespace
