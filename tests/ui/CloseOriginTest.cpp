/*
 * Checks what closing the window, or ending it without a user, writes, depending on the file the
 * catalogue came from. The CloseOrigin fixture opens the default three-card file and records its
 * bytes. It then writes a second file of two cards, opens that through a dialog answer queued
 * before Open1, and types onto its first card's name. Answers are queued with answerNext before
 * closeWindow, and takeMessages returns the questions asked. The tests compare the question count,
 * and the bytes of the default file, the other file and the .bk1 backup, with what they were
 * before.
 */
#include "tests/ui/FileMenuFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"
#include "ui/platform/FileDialogSeam.h"
#include "ui/platform/MessageRequest.h"

#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

// The close writes the default data file without a question only for the
// catalogue that came from it. Another catalogue goes back to its own file,
// replaces the default one, or is left, as the user answers; the default
// catalogue is never replaced by surprise.
namespace {

class CloseOrigin : public FileMenu {
protected:
    // The default file of three cards, and another of two opened over it
    // with its first card's name typed on.
    TForm1& openOtherAndType() {
        TForm1& form = openMine();
        // Taken before the other file is opened, so defaultFileUntouched compares against the
        // default file as first written.
        defaultBefore_ = fileBytes(dataFilePath());
        writeBytes(other(), catalogueBytes(twoOtherCards()));
        // The dialog answer must be queued before Open1 is triggered, because the command asks for
        // its file straight away.
        FileDialogSeam::setNextAnswer(QString::fromStdString(other()));
        trigger("Open1");
        typeIntoName(form, "-typed");
        // Drops the messages raised so far, so the close's questions are the only ones a test
        // counts.
        takeMessages();
        return form;
    }

    void typeIntoName(TForm1& form, const char* typed) {
        auto* name = control<QLineEdit>(form, "editName");
        name->setFocus();
        // Moves the cursor to the end without selecting, so the keys append to the name, turning
        // 別1 into 別1-typed rather than replacing it.
        name->end(false);
        QTest::keyClicks(name, QString::fromUtf8(typed));
    }

    std::string other() const { return file("other.vrd"); }

    static std::string firstName(const std::string& path) {
        Catalogue read;
        EXPECT_EQ(loadCatalogue(path, read).outcome, LoadOutcome::Read) << path;
        // A catalogue with no cards gives an empty name, the same as a card whose name is blank.
        return read.cardList.count() ? std::string(read.cardList.item(0)->Name.view()) : "";
    }

    bool defaultFileUntouched() const { return fileBytes(dataFilePath()) == defaultBefore_; }

    std::string defaultBefore_;
};

enum class After { OwnFileHoldsTheEdit, DefaultFileReplaced, NothingWritten, WindowStaysOpen };

struct CloseAnswer {
    const char* name;
    std::vector<int> answers; // the close question first, then the second one
    After after;
    // The number of message boxes the close raises; it must be at least one, because the test
    // reads the first.
    int questions;
};

class CloseAnswers : public CloseOrigin, public testing::WithParamInterface<CloseAnswer> {};

TEST_P(CloseAnswers, TheCloseOfAnotherCatalogueDoesWhatTheUserAnswered) {
    const CloseAnswer& c = GetParam();
    TForm1& form = openOtherAndType();
    const std::string otherBefore = fileBytes(other());
    // Answers are taken in the order queued; with none queued, the close question gets its default
    // answer, which the first case expects to save to the other file.
    for (int answer : c.answers)
        answerNext({answer});
    closeWindow();
    const auto asked = takeMessages();
    ASSERT_EQ(static_cast<int>(asked.size()), c.questions);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("other.vrd")));
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("Vrdel010.vrd")));
    EXPECT_EQ(form.isVisible(), c.after == After::WindowStaysOpen);
    switch (c.after) {
    case After::OwnFileHoldsTheEdit:
        EXPECT_TRUE(defaultFileUntouched());
        EXPECT_EQ(firstName(other()), sj("別1-typed"));
        break;
    case After::DefaultFileReplaced:
        EXPECT_EQ(firstName(dataFilePath()), sj("別1-typed"));
        // Replacing the default file keeps its previous bytes in the .bk1 backup.
        EXPECT_EQ(fileBytes(programFile(".bk1")), defaultBefore_);
        EXPECT_EQ(fileBytes(other()), otherBefore);
        break;
    case After::NothingWritten:
    case After::WindowStaysOpen:
        EXPECT_TRUE(defaultFileUntouched());
        EXPECT_EQ(fileBytes(other()), otherBefore);
        EXPECT_FALSE(fs::exists(programFile(".bk1")));
        break;
    }
}

// Each case's name field becomes the test name. For example, in ASecondNoGoesBack, mrOk answers
// the close question, a second question follows, and mrNo to it keeps the window open with both
// files unchanged.
INSTANTIATE_TEST_SUITE_P(
    EachAnswer, CloseAnswers,
    testing::Values(
        CloseAnswer{"DefaultAnswerSavesToItsOwnFile", {}, After::OwnFileHoldsTheEdit, 1},
        CloseAnswer{"ReplaceTheDefaultCatalogue", {mrNo}, After::DefaultFileReplaced, 1},
        CloseAnswer{"LeaveTheChangesAfterASecondYes", {mrOk, mrYes}, After::NothingWritten, 2},
        CloseAnswer{"ASecondNoGoesBack", {mrOk, mrNo}, After::WindowStaysOpen, 2},
        CloseAnswer{"CancelGoesBack", {mrCancel}, After::WindowStaysOpen, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseOrigin, AnUnchangedCatalogueClosesWithoutSavingAtOnce) {
    openMine();
    const std::string defaultBefore = fileBytes(dataFilePath());
    writeBytes(other(), catalogueBytes(twoOtherCards()));
    FileDialogSeam::setNextAnswer(QString::fromStdString(other()));
    trigger("Open1");
    takeMessages();
    const std::string otherBefore = fileBytes(other());
    // Nothing was typed, so mrOk to the single question closes the window at once.
    answerNext({mrOk});
    closeWindow();
    EXPECT_EQ(takeMessages().size(), 1u); // no second question
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(fileBytes(dataFilePath()), defaultBefore);
    EXPECT_EQ(fileBytes(other()), otherBefore);
}

TEST_F(CloseOrigin, OpeningTheDefaultFileItselfKeepsTheSilentClose) {
    openMine();
    FileDialogSeam::setNextAnswer(QString::fromStdString(dataFilePath()));
    trigger("Open1");
    closeWindow();
    EXPECT_TRUE(takeMessages().empty());
    // The backup shows that the close wrote the default file even though nothing was asked.
    EXPECT_TRUE(fs::exists(programFile(".bk1")));
}

TEST_F(CloseOrigin, ANewCatalogueAsksForANameAtTheCloseAndKeepsTheDefaultOne) {
    TForm1& form = openMine();
    const std::string defaultBefore = fileBytes(dataFilePath());
    answerNext({mrNo}); // no save before New
    trigger("New1");
    takeMessages();

    // With the save dialog cancelled, the close stops and the window stays open; the second close
    // below gets a file name and writes the new catalogue there instead of to the default file.
    FileDialogSeam::setNextAnswer(std::nullopt); // the save dialog cancelled
    closeWindow();
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_TRUE(form.isVisible());

    const std::string chosen = file("new.vrd");
    FileDialogSeam::setNextAnswer(QString::fromStdString(chosen));
    closeWindow();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(fileBytes(dataFilePath()), defaultBefore);
    EXPECT_EQ(firstName(chosen), ""); // a file of no cards reads as one blank card
}

TEST_F(CloseOrigin, ANewCatalogueWithoutADefaultFileBecomesTheDefaultOneSilently) {
    // Uses open() rather than openMine(), so no default data file exists for the new catalogue to
    // replace.
    open();
    answerNext({mrNo});
    trigger("New1");
    takeMessages();
    closeWindow();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(fs::is_regular_file(dataFilePath()));
}

TEST_F(CloseOrigin, SaveOfANewCatalogueAsksForItsFileInsteadOfWritingOverTheOldOne) {
    TForm1& form = openMine();
    const std::string defaultBefore = fileBytes(dataFilePath());
    answerNext({mrNo});
    trigger("New1");
    const std::string chosen = file("mine-new.vrd");
    FileDialogSeam::setNextAnswer(QString::fromStdString(chosen));
    trigger("Save1");
    // Save1 on a new catalogue shows a file dialog, and the chosen path becomes the catalogue's
    // own file and the caption's suffix.
    ASSERT_TRUE(FileDialogSeam::lastRequest().has_value());
    EXPECT_EQ(fileBytes(dataFilePath()), defaultBefore);
    EXPECT_TRUE(fs::is_regular_file(chosen));
    EXPECT_EQ(form.catalogue().dataFileName, chosen);
    EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("  — mine-new.vrd")));
}

TEST_F(CloseOrigin, TheCaptionNamesAFileOtherThanTheDefaultOne) {
    TForm1& form = openMine();
    const QString specified = form.windowTitle();
    EXPECT_FALSE(specified.contains(QStringLiteral("—")));
    writeBytes(other(), catalogueBytes(twoOtherCards()));
    FileDialogSeam::setNextAnswer(QString::fromStdString(other()));
    trigger("Open1");
    EXPECT_EQ(form.windowTitle(), specified + QStringLiteral("  — other.vrd"));
    answerNext({mrNo});
    trigger("New1");
    // A new catalogue gets a caption suffix of its own; reopening the default file below drops the
    // suffix.
    EXPECT_EQ(form.windowTitle(), specified + QStringLiteral("  — 新規データ"));
    FileDialogSeam::setNextAnswer(QString::fromStdString(dataFilePath()));
    trigger("Open1");
    EXPECT_EQ(form.windowTitle(), specified);
}

TEST_F(CloseOrigin, AnEndWithoutAUserSavesToTheFileTheCatalogueCameFrom) {
    TForm1& form = openOtherAndType();
    form.requestUnattendedEnd();
    QTRY_VERIFY(!form.isVisible());
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(form.exitStatus(), 0);
    EXPECT_TRUE(defaultFileUntouched());
    // No question was asked, and the typed name went to the file the catalogue was opened from.
    EXPECT_EQ(firstName(other()), sj("別1-typed"));
}

TEST_F(CloseOrigin, AnEndWithoutAUserPutsAChangedNewCatalogueBesideTheDefaultOne) {
    TForm1& form = openMine();
    const std::string defaultBefore = fileBytes(dataFilePath());
    answerNext({mrNo});
    trigger("New1");
    // Adding a card changes the new catalogue, so the end has something to keep.
    QTest::mouseClick(control<QPushButton>(form, "btnAddNew"), Qt::LeftButton);
    takeMessages();
    form.requestUnattendedEnd();
    QTRY_VERIFY(!form.isVisible());
    EXPECT_EQ(fileBytes(dataFilePath()), defaultBefore);
    int kept = 0;
    // Counts the files in the folder whose names begin with the kept-copy prefix; exactly one is
    // expected beside the untouched default file.
    for (const auto& entry : fs::directory_iterator(folder()))
        if (entry.path().filename().string().starts_with("Vrdel010 (ヴァルデル "))
            ++kept;
    EXPECT_EQ(kept, 1);
}

} // namespace
