// Random sequences of every command, undo and redo, checked against the
// bytes a save would write at each step.
#include "core/CatalogueCommand.h"
#include "core/CommandReplay.h"
#include "core/IdNumbers.h"
#include "core/Permutation.h"
#include "core/UndoHistory.h"
#include "storage/CatalogueSave.h"
#include "tests/core/CommandFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// Draws commands that fit the catalogue as it stands. Every choice comes from one mt19937, so a
// seed repeats the whole run.
class RandomCommands {
public:
    explicit RandomCommands(std::uint32_t seed) : random_(seed) {}

    // Uniform in 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    const std::string& text() { return sjisTexts[below(std::size(sjisTexts))]; }

    std::unique_ptr<CatalogueCommand> next(const Catalogue& catalogue) {
        const int cards = catalogue.cardList.count();
        // Twelve equal choices weight the kinds. Stores take three of them and fall to an insert
        // when there is no card, and clears and replacements are rarer still within their cases.
        switch (below(12)) {
        case 0:
        case 1:
            if (cards > 0)
                return store(catalogue, below(cards));
            [[fallthrough]];
        case 2:
            return insert(catalogue);
        case 3:
            if (cards > 0)
                return deleteCardCommand(below(cards));
            return insert(catalogue);
        case 4:
            return table(catalogue);
        case 5:
            return setUserNameCommand(text() + text());
        case 6:
            return reorderViewCommand(
                shuffled(catalogue.dispList.count()),
                static_cast<std::int32_t>(below(catalogue.dispList.count() + 1)));
        case 7:
            return renumberSerialsCommand(catalogue);
        case 8:
            return reassignIDsCommand();
        case 9:
            return below(4) == 0 ? clearCardsCommand() : insert(catalogue);
        case 10:
            return below(3) == 0 ? replacement() : table(catalogue);
        default:
            return cards > 0 ? store(catalogue, below(cards)) : insert(catalogue);
        }
    }

    // A view narrowed or widened, as the user's searches do between commands.
    void changeView(Catalogue& catalogue) {
        // The view changes outside the history. The current index is reset inside the view, or to
        // -1 when it is empty, as expectSensibleView requires.
        if (below(2) == 0)
            catalogue.showAll();
        else
            catalogue.selectDisplay(false, catalogue.mainTable.cell(kindColumn, 1 + below(3)));
        catalogue.currentIndex =
            catalogue.dispList.empty() ? -1 : below(catalogue.dispList.count());
    }

private:
    std::unique_ptr<CatalogueCommand> store(const Catalogue& catalogue, int index) {
        TCard after = *catalogue.cardList.item(index);
        after.Name = text();
        if (below(2) == 0)
            after.Memo = text() + "\r\n" + text();
        if (below(3) == 0)
            after.Kind = catalogue.mainTable.cell(kindColumn, 1 + below(3));
        if (below(3) == 0)
            after.ID = getIDForm(below(2) ? "CT" : "SF", below(9));
        // One store in four also changes the image file and carries the pictureChange label
        // instead of the label storeCardCommand gives by default.
        if (below(4) == 0) {
            after.ImageFile = "C:\\" + text() + ".jpg";
            return storeCardCommand(index, std::move(after), CommandLabel::pictureChange);
        }
        return storeCardCommand(index, std::move(after));
    }

    std::unique_ptr<CatalogueCommand> insert(const Catalogue& catalogue) {
        const int cards = catalogue.cardList.count();
        // Three ways in: a copy of a catalogue card, one to three read cards numbered for
        // appending as an import, or a blank card of a table kind.
        if (cards > 0 && below(3) == 0)
            return insertCardsCommand(
                {catalogue.copyOfCard(*catalogue.cardList.item(below(cards)))},
                CommandLabel::copyCard);
        if (cards > 0 && below(2) == 0) {
            std::vector<CardRef> read;
            for (int i = 0; i < 1 + below(3); ++i) {
                read.push_back(std::make_shared<TCard>(*catalogue.cardList.item(below(cards))));
                read.back()->Brand = text();
            }
            return insertCardsCommand(catalogue.numberedForAppend(read), CommandLabel::importCsv);
        }
        TCard card = catalogue.blankCard();
        card.Kind = catalogue.mainTable.cell(kindColumn, 1 + below(3));
        card.ID = getIDForm("SH", below(5));
        return insertCardsCommand({std::move(card)}, CommandLabel::newCard);
    }

    std::unique_ptr<CatalogueCommand> table(const Catalogue& catalogue) {
        const bool main = below(2) == 0;
        CategoryTable after = main ? catalogue.mainTable : catalogue.expTable;
        // One table edit in four first moves the row count by -1, 0 or +1.
        if (below(4) == 0)
            after.setRowCount(after.rowCount() + below(3) - 1);
        // The row is drawn from 1 upward, past the heading row. max keeps below's argument at
        // least 1 when the table has one row or fewer.
        after.setCell(below(after.columnCount()), 1 + below(std::max(after.rowCount() - 1, 1)),
                      text());
        return setTableCommand(main ? TableId::main : TableId::extended, std::move(after),
                               CommandLabel::editTable);
    }

    std::unique_ptr<CatalogueCommand> replacement() {
        Catalogue read = commandTestCatalogue();
        read.userName = text();
        read.fileDate = 45000 + below(1000);
        read.cardList.item(below(read.cardList.count()))->Name = text();
        return replaceCatalogueCommand(std::move(read));
    }

    Permutation shuffled(int count) {
        Permutation order(static_cast<std::size_t>(count));
        // The identity order is shuffled with the same engine, so it too follows the seed.
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random_);
        return order;
    }

    std::mt19937 random_;
};

// The current index is -1 exactly when the view is empty, and otherwise points inside it.
void expectSensibleView(const Catalogue& catalogue) {
    if (catalogue.dispList.empty())
        EXPECT_EQ(catalogue.currentIndex, -1);
    else
        EXPECT_TRUE(catalogue.currentIndex >= 0 &&
                    catalogue.currentIndex < catalogue.dispList.count());
}

// The counts the catalogue keeps give what counting every card gives.
void expectIdCountsInStep(Catalogue& catalogue) {
    // Rows 1 to 3 hold the fixture's three kinds.
    for (int row = 1; row <= 3; ++row) {
        const std::string kind = catalogue.mainTable.cell(kindColumn, row);
        EXPECT_EQ(catalogue.nextIDNum(kind),
                  getIDNum(catalogue.cardList, catalogue.mainTable, kind));
    }
}

struct JournalRecord {
    ReplayStep step;
    std::string bytes;
};

// bytesAt[k] holds the saved bytes after k steps of the present history, and position is where
// undo and redo have left it. journal records each undo, redo and perform for the replay at the
// end.
TEST(CommandProperty, EveryStepGivesTheBytesOfItsPlaceInTheHistory) {
    RandomCommands random(20261216);
    Catalogue catalogue = commandTestCatalogue();
    UndoHistory history;
    std::vector<std::string> bytesAt{catalogueBytes(catalogue)};
    std::size_t position = 0;
    std::vector<JournalRecord> journal;

    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int what = random.below(10);
        // A draw of 0 or 1 undoes, 2 redoes, 3 changes the view, and anything higher runs a new
        // command. An undo or redo that is not possible falls through, so 1 with nothing to undo
        // redoes if it can, and otherwise changes the view.
        if (what < 2 && history.canUndo()) {
            history.undo(catalogue);
            --position;
            journal.push_back({ReplayStep::undo, {}});
        } else if (what < 3 && history.canRedo()) {
            history.redo(catalogue);
            ++position;
            journal.push_back({ReplayStep::redo, {}});
        } else if (what < 4) {
            random.changeView(catalogue);
            // View changes are left out of the journal and skip the checks, so the replay shows
            // that the recorded bytes rebuild the catalogue without them.
            continue;
        } else {
            auto command = random.next(catalogue);
            std::string bytes;
            command->writeBytes(bytes);
            // Each command must read back from its bytes and write the same bytes again before it
            // runs.
            const auto readBack = readCommand(bytes);
            ASSERT_NE(readBack, nullptr);
            std::string again;
            readBack->writeBytes(again);
            ASSERT_EQ(again, bytes);
            history.perform(catalogue, std::move(command));
            // Drops the states past position that the new command makes unreachable. At position 3
            // with six states, this keeps entries 0 to 3 and then adds the new one at 4.
            bytesAt.resize(++position);
            bytesAt.push_back(catalogueBytes(catalogue));
            journal.push_back({ReplayStep::perform, std::move(bytes)});
        }
        ASSERT_EQ(catalogueBytes(catalogue), bytesAt[position]);
        ASSERT_EQ(history.canUndo(), position > 0);
        // Redo is possible exactly when states lie past position.
        ASSERT_EQ(history.canRedo(), position + 1 < bytesAt.size());
        expectSensibleView(catalogue);
        expectIdCountsInStep(catalogue);
    }

    Catalogue replayed = commandTestCatalogue();
    UndoHistory replayHistory;
    std::vector<ReplayRecord> records;
    for (const JournalRecord& record : journal)
        records.push_back({record.step, record.bytes});
    // A fresh fixture replayed from the journal must reach the same bytes and the same undo and
    // redo state.
    ASSERT_TRUE(replayRecords(replayed, replayHistory, records));
    EXPECT_EQ(catalogueBytes(replayed), catalogueBytes(catalogue));
    EXPECT_EQ(replayHistory.canUndo(), history.canUndo());
    EXPECT_EQ(replayHistory.canRedo(), history.canRedo());
}

} // namespace
