/*
 * Checks saving when the catalogue file on disk has been rewritten by other code since this
 * program last read or wrote it. The ChangedElsewhere fixture opens a catalogue, overwrites its
 * data file with another catalogue's bytes and clears pending messages, keeping those bytes for
 * later comparison. keptBeside finds the kept copies by file-name prefix. On Save, the user's
 * answer decides whether both files are kept, the file is overwritten or nothing is saved. Closing
 * the window keeps both without a question and reports where in an information box.
 */
#include "tests/ui/FileMenuFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"
#include "ui/platform/MessageRequest.h"

#include <filesystem>

namespace fs = std::filesystem;

// A catalogue file changed by someone else since this program read or wrote
// it (a synchronised folder, a second machine) is never overwritten without a
// question; the close keeps both without asking.
namespace {

class ChangedElsewhere : public FileMenu {
protected:
    TForm1& openAndChangeTheFileElsewhere() {
        TForm1& form = openMine();
        // Builds a different catalogue with its own fileDate, so the written file differs from the
        // one that was opened.
        Catalogue theirs = twoOtherCards();
        theirs.fileDate = 12345;
        theirsBytes_ = catalogueBytes(theirs);
        writeBytes(dataFilePath(), theirsBytes_);
        // Discards earlier messages, so the tests see only those raised by the save or the close.
        takeMessages();
        return form;
    }

    // Kept copies are recognised by the name prefix alone; other files in the folder are ignored.
    std::vector<fs::path> keptBeside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (entry.path().filename().string().starts_with("Vrdel010 (ヴァルデル "))
                kept.push_back(entry.path());
        return kept;
    }

    std::string theirsBytes_;
};

enum class Outcome { KeptBoth, Overwritten, NothingSaved };

struct SaveAnswer {
    const char* name;
    int answer;
    Outcome outcome;
};

class SaveAnswers : public ChangedElsewhere, public testing::WithParamInterface<SaveAnswer> {};

TEST_P(SaveAnswers, SaveAsksAndDoesWhatTheUserAnswered) {
    const SaveAnswer& c = GetParam();
    TForm1& form = openAndChangeTheFileElsewhere();
    answerNext({c.answer});
    trigger("Save1");
    const auto messages = takeMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("変更されています")));
    const auto kept = keptBeside();
    switch (c.outcome) {
    case Outcome::KeptBoth:
        // Keeping both leaves their file as it was and writes ours to a new file beside it. A
        // second box names that file, and the catalogue's data file name switches to it.
        EXPECT_EQ(fileBytes(dataFilePath()), theirsBytes_);
        ASSERT_EQ(kept.size(), 1u);
        expectFileHoldsTheCatalogue(kept[0].string());
        ASSERT_EQ(messages.size(), 2u); // and the user is told where ours went
        EXPECT_TRUE(messages[1].text.contains(QString::fromStdString(kept[0].filename())));
        EXPECT_EQ(form.catalogue().dataFileName, kept[0].string());
        break;
    case Outcome::Overwritten:
        expectFileHoldsTheCatalogue(dataFilePath());
        EXPECT_TRUE(kept.empty());
        break;
    case Outcome::NothingSaved:
        EXPECT_EQ(fileBytes(dataFilePath()), theirsBytes_);
        EXPECT_TRUE(kept.empty());
        break;
    }
    // Once saved, the next save has nothing to ask.
    if (c.outcome != Outcome::NothingSaved) {
        trigger("Save1");
        EXPECT_TRUE(takeMessages().empty());
    }
}

// Yes keeps both, No overwrites and Cancel saves nothing.
INSTANTIATE_TEST_SUITE_P(EachAnswer, SaveAnswers,
                         testing::Values(SaveAnswer{"KeepBoth", mrYes, Outcome::KeptBoth},
                                         SaveAnswer{"Overwrite", mrNo, Outcome::Overwritten},
                                         SaveAnswer{"Cancel", mrCancel, Outcome::NothingSaved}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangedElsewhere, TheCloseKeepsBothWithoutAskingAndTellsWhere) {
    TForm1& form = openAndChangeTheFileElsewhere();
    const Catalogue& ours = form.catalogue();
    // Our bytes are captured before closing, so the kept copy can be compared with exactly what
    // the window held.
    const std::string oursBytes = catalogueBytes(ours);
    closeWindow();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::information);
    EXPECT_EQ(fileBytes(dataFilePath()), theirsBytes_);
    const auto kept = keptBeside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(fileBytes(kept[0].string()), oursBytes);
}

TEST_F(ChangedElsewhere, OurOwnSavesAreNoChange) {
    openMine();
    // Three saves in a row raise no question, so the program's own writes are not taken for a
    // change made elsewhere. Closing afterwards keeps no copy.
    for (int save = 0; save < 3; ++save)
        trigger("Save1");
    EXPECT_TRUE(takeMessages().empty());
    closeWindow();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(keptBeside().empty());
}

} // namespace
