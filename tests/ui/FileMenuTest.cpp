/*
 * Drives New, Save, Save As and Open through their menu actions, then checks the files written,
 * the backups shifted, the messages shown and the catalogue left in the window. Each answer is
 * queued before the trigger. Message-box answers go through answerNext, and the file dialog's
 * answer goes through FileDialogSeam, whose lastRequest then tells whether a dialog was shown and
 * with what title, filter and starting name. Three parameterised suites cover the answers to New's
 * question, an edit still being typed when a save runs, and saves that fail because a folder
 * stands where the file should go.
 */
#include "tests/ui/FileMenuFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"
#include "ui/platform/FileDialogSeam.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Compared exactly, line breaks and full-width spaces included, so any change to New's wording
// must be copied here.
const QString newQuestion =
    QStringLiteral("新規作成前に現在のデータを名前をつけて保存することをお勧めします　\r\n\r\n"
                   "　　名前をつけて保存しますか？");

// New asks whether to save first; only a catalogue that was saved, or that the
// user chose not to save, gives way to the empty one.
struct NewCase {
    const char* name;
    // The modal result queued for New's question: mrYes, mrNo or mrCancel.
    int answer;
    std::optional<const char*> saveAs; // the save dialog's answer; nothing: cancelled
    // Whether New is expected to open the save dialog.
    bool dialogShown;
    // Whether the window is expected to end with no cards and a disabled card page.
    bool emptied;
};

class NewAnswers : public FileMenu, public testing::WithParamInterface<NewCase> {};

TEST_P(NewAnswers, EmptyTheCatalogueOnlyWhenNotSavedByChoiceOrSaved) {
    const NewCase& answer = GetParam();
    TForm1& form = openMine();
    // The catalogue's bytes before New, which the file saved through Yes must equal.
    const std::string before = catalogueBytes(form.catalogue());
    // nullopt makes the dialog return as if cancelled, and a path makes it choose that file.
    FileDialogSeam::setNextAnswer(
        answer.saveAs ? std::optional(QString::fromStdString(file(*answer.saveAs))) : std::nullopt);
    answerNext({answer.answer});
    trigger("New1");

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, newQuestion);
    EXPECT_EQ(messages[0].type, MsgType::confirmation);
    EXPECT_EQ(messages[0].buttons, MsgButton::yes | MsgButton::no | MsgButton::cancel);
    const auto request = FileDialogSeam::lastRequest();
    // Stops the case when a dialog appears that was not expected, or none appears when one was, so
    // request is dereferenced only when it exists.
    ASSERT_EQ(request.has_value(), answer.dialogShown);
    if (request) {
        EXPECT_EQ(request->kind, FileDialogRequest::Kind::save);
        EXPECT_EQ(request->title, QStringLiteral("データを保存"));
        EXPECT_EQ(request->nameFilters, QStringList{dataFileFilter});
        // The dialog starts at the current data file's path.
        EXPECT_EQ(request->fileName, QString::fromStdString(dataFilePath()));
    }
    if (answer.saveAs) {
        EXPECT_EQ(fileBytes(file(*answer.saveAs)), before);
    }

    const Catalogue& held = form.catalogue();
    if (answer.emptied) {
        EXPECT_TRUE(held.cardList.empty());
        EXPECT_TRUE(held.dispList.empty());
        for (const char* box : {"editName", "editNumber", "editID"}) {
            EXPECT_EQ(shown(box), QString()) << box;
            EXPECT_FALSE(control<QWidget>(form, box)->isEnabled()) << box;
        }
        EXPECT_EQ(control<QComboBox>(form, "cmbKind")->currentText(), QString());
        EXPECT_FALSE(control<QComboBox>(form, "cmbKind")->isEnabled());
        EXPECT_EQ(control<QPlainTextEdit>(form, "Memo1")->toPlainText(), QString());
        EXPECT_FALSE(control<QPlainTextEdit>(form, "Memo1")->isEnabled());
        EXPECT_EQ(counter(), QString());
        EXPECT_FALSE(control<QLabel>(form, "Image1")->isVisible());
        EXPECT_EQ(listedRows(), 0);
    } else {
        EXPECT_EQ(held.cardList.count(), 3);
        EXPECT_EQ(shown("editName"), QStringLiteral("カード1"));
        EXPECT_TRUE(control<QWidget>(form, "editName")->isEnabled());
        EXPECT_EQ(counter(), QStringLiteral("1 / 3"));
        EXPECT_EQ(listedRows(), 3);
    }
    // The tables, the user name and the current file stay either way.
    EXPECT_EQ(cell("gridMainCateg", 1, 0), QStringLiteral("B"));
    EXPECT_EQ(shown("editUser"), QStringLiteral("利用者"));
    // Even after Yes saves to kept.vrd, the current file stays the default one, so the file chosen
    // in the dialog does not become current.
    EXPECT_EQ(held.dataFileName, dataFilePath());
}

// Cancel stops at the question, so no dialog appears and nothing is emptied. No empties without
// saving. Yes with a cancelled dialog keeps the catalogue, because nothing was saved. Yes with a
// file empties it.
const NewCase newCases[] = {
    {"Cancel", mrCancel, std::nullopt, false, false},
    {"No", mrNo, std::nullopt, false, true},
    {"YesThenTheSaveDialogCancelled", mrYes, std::nullopt, true, false},
    {"YesThenSaved", mrYes, "kept.vrd", true, true},
};
// Each instance is named after its case, so a failure reads as, for example, .../YesThenSaved.
INSTANTIATE_TEST_SUITE_P(FileMenu, NewAnswers, testing::ValuesIn(newCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new catalogue has no file yet: Save asks for one instead of writing the
// empty catalogue over the file that was current before New.
TEST_F(FileMenu, SaveAfterNewAsksForAFileAndLeavesTheOneThatWasCurrent) {
    openMine();
    // The default file's bytes before New, which must still be there after the Save that follows.
    const std::string before = fileBytes(dataFilePath());
    answerNext({mrNo});
    trigger("New1");
    // The dialog is cancelled, so the new empty catalogue is written nowhere.
    FileDialogSeam::setNextAnswer(std::nullopt);
    trigger("Save1");
    const auto request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->kind, FileDialogRequest::Kind::save);
    EXPECT_TRUE(window_->catalogue().cardList.empty());
    EXPECT_EQ(fileBytes(dataFilePath()), before);
    // Clears the messages so far, so that only the close's own question is answered by the mrOk
    // queued below.
    takeMessages();
    answerNext({mrOk}); // the close leaves the new catalogue unsaved
}

TEST_F(FileMenu, SaveShiftsTheBackupsAndWritesTheCurrentFile) {
    openMine();
    const std::string before = fileBytes(dataFilePath());
    trigger("Save1");
    EXPECT_TRUE(takeMessages().empty());
    expectFileHoldsTheCatalogue(dataFilePath());
    // Save moves the previous file to .bk1 before it writes the new one.
    EXPECT_EQ(fileBytes(programFile(".bk1")), before);
}

// Backup 3 in the way: the save succeeds, and the catalogue as it was before
// it is kept under a name of its own, which the warning names.
TEST_F(FileMenu, ASaveWhoseBackupsCannotShiftTellsWhereThePreviousCatalogueIsKept) {
    openMine();
    const std::string before = fileBytes(dataFilePath());
    // Fills backup 2 and puts a non-empty folder where backup 3 goes, so the shift cannot
    // complete.
    writeBytes(programFile(".bk2"), "2");
    fs::create_directories(programFile(".bk3") + "/in the way");
    trigger("Save1");

    expectFileHoldsTheCatalogue(dataFilePath());
    std::vector<std::string> kept;
    // The kept copy is found by its prefix, and exactly one such file must be present.
    for (const auto& entry : fs::directory_iterator(folder()))
        if (entry.path().filename().string().starts_with("Vrdel010.kept-"))
            kept.push_back(entry.path().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(fileBytes(kept.front()), before);
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::warning);
    // The warning must give the kept file's full path and also name backup 1.
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(kept.front())))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Vrdel010.bk1")));
}

TEST_F(FileMenu, SaveAsWritesTheChosenFileWithoutAskingAndSaveGoesOnToTheCurrentOne) {
    openMine();
    const std::string chosen = file("copy.vrd");
    // A file already exists under the chosen name. Save As overwrites it without asking and moves
    // the old bytes to .bk1.
    writeBytes(chosen, "an earlier file of that name");
    FileDialogSeam::setNextAnswer(QString::fromStdString(chosen));
    trigger("SaveAs1");
    const auto request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->title, QStringLiteral("データを保存"));
    EXPECT_EQ(request->selectedFilter, dataFileFilter);
    EXPECT_EQ(request->fileName, QString::fromStdString(dataFilePath()));
    EXPECT_TRUE(takeMessages().empty());
    expectFileHoldsTheCatalogue(chosen);
    EXPECT_EQ(fileBytes(programFile(".bk1")), "an earlier file of that name");
    // Save As leaves the current file where it was.
    EXPECT_EQ(window_->catalogue().dataFileName, dataFilePath());

    // The next Save shifts the same backup chain, so the earlier copy moves on to .bk2 and the
    // default file's old bytes take .bk1.
    const std::string defaultBefore = fileBytes(dataFilePath());
    trigger("Save1");
    expectFileHoldsTheCatalogue(dataFilePath());
    EXPECT_EQ(fileBytes(programFile(".bk1")), defaultBefore);
    EXPECT_EQ(fileBytes(programFile(".bk2")), "an earlier file of that name");
}

// Every save of the File menu writes what the card page shows, the edit being
// typed included; the file holding it is named by the case.
struct TypedEditCase {
    const char* name;
    // Runs the File menu steps for the case. other is the path given to any save dialog.
    void (*command)(FileMenu& test, const std::string& other);
    // Chooses the file to read back: other, or the default data file.
    bool savedToOther;
};

class TypedEditSaved : public FileMenu, public testing::WithParamInterface<TypedEditCase> {};

TEST_P(TypedEditSaved, InTheFileTheCommandWrites) {
    const TypedEditCase& command = GetParam();
    TForm1& form = openMine();
    // setText changes the box without an editing-finished signal, so the save must read the text
    // from the box itself.
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("手入力"));
    const std::string other = file("other.vrd");
    command.command(*this, other);
    Catalogue saved;
    // Parses the written file into saved, so that the card's stored name can be checked.
    readCatalogue(fileBytes(command.savedToOther ? other : dataFilePath()), saved);
    ASSERT_EQ(saved.cardList.count(), 3);
    // Names are stored in CP932, so the name is decoded before it is compared.
    EXPECT_EQ(fromCp932(saved.cardList.item(0)->Name), QStringLiteral("手入力"));
    // Discards whatever messages the command showed.
    takeMessages();
}

const TypedEditCase typedEditCases[] = {
    {"Save", [](FileMenu& test, const std::string&) { test.trigger("Save1"); }, false},
    {"SaveAs",
     [](FileMenu& test, const std::string& other) {
         FileDialogSeam::setNextAnswer(QString::fromStdString(other));
         test.trigger("SaveAs1");
     },
     true},
    {"NewSavingFirst",
     [](FileMenu& test, const std::string& other) {
         FileDialogSeam::setNextAnswer(QString::fromStdString(other));
         test.answerNext({mrYes});
         test.trigger("New1");
     },
     true},
    {"OpenCancelledThenSave",
     [](FileMenu& test, const std::string&) {
         // Open is cancelled first. The typed text must survive it and be written by the Save that
         // follows.
         FileDialogSeam::setNextAnswer(std::nullopt);
         test.trigger("Open1");
         test.trigger("Save1");
     },
     false},
};
INSTANTIATE_TEST_SUITE_P(FileMenu, TypedEditSaved, testing::ValuesIn(typedEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save that fails is told with its reason, and New then keeps the catalogue.
struct FailedSaveCase {
    const char* name;
    const char* item;
    bool asksFirst; // New's question comes before the error box
};

class FailedSave : public FileMenu, public testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSave, IsToldWithItsReasonAndChangesNothing) {
    const FailedSaveCase& save = GetParam();
    TForm1& form = openMine();
    // One folder serves as both the current file name and the dialog's answer, so every command
    // tries to write onto a folder.
    const std::string folderInTheWay = file("folder.vrd");
    fs::create_directory(folderInTheWay);
    form.catalogue().dataFileName = folderInTheWay;
    FileDialogSeam::setNextAnswer(QString::fromStdString(folderInTheWay));
    // Answers New's question with Yes. Save and Save As show no question, so they never read this
    // answer.
    answerNext({mrYes});
    trigger(save.item);

    const auto messages = takeMessages();
    // New shows its question before the error, and the other commands show only the error. Either
    // way the error comes last.
    ASSERT_EQ(messages.size(), save.asksFirst ? 2u : 1u);
    const MessageRequest& error = messages.back();
    EXPECT_EQ(error.type, MsgType::error);
    EXPECT_EQ(error.buttons, MsgButton::ok);
    EXPECT_TRUE(error.text.contains(QStringLiteral("I/O エラー")));
    EXPECT_TRUE(error.text.contains(QStringLiteral("ファイルではなくフォルダーです")))
        << error.text.toStdString();
    // The folder is left in place, and the window keeps all three cards with the first one shown.
    // For New, this means the catalogue was not emptied.
    EXPECT_TRUE(fs::is_directory(folderInTheWay));
    EXPECT_EQ(form.catalogue().cardList.count(), 3);
    EXPECT_EQ(shown("editName"), QStringLiteral("カード1"));
    EXPECT_EQ(counter(), QStringLiteral("1 / 3"));
}

const FailedSaveCase failedSaves[] = {
    {"Save", "Save1", false},
    {"SaveAs", "SaveAs1", false},
    {"NewSavingFirst", "New1", true},
};
INSTANTIATE_TEST_SUITE_P(FileMenu, FailedSave, testing::ValuesIn(failedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
