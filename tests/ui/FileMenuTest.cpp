#include "WindowFixture.h"

#include "CatalogueLoad.h"
#include "CatalogueSave.h"
#include "Cp932.h"
#include "FileDialogSeam.h"
#include "ProgramPaths.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const QString newQuestion =
    QStringLiteral("新規作成前に現在のデータを名前をつけて保存することをお勧めします　\r\n\r\n"
                   "　　名前をつけて保存しますか？");
const QString dataFileFilter = QStringLiteral("ヴァルデル　データファイル (*.vrd)");

// The window over the three-card catalogue, whose extended table also holds a
// row, and another catalogue of two cards with one table row to open over it.
class FileMenu : public WindowFixture {
public:
    using WindowFixture::answerNext;
    void trigger(const char* item) { control<QAction>(*window_, item)->trigger(); }

protected:
    TForm1& openMine() {
        Catalogue mine = threeCards();
        mine.expTable.setRowCount(20);
        mine.expTable.setCell(0, 3, "old");
        writeDefaultFile(mine);
        return open();
    }

    static Catalogue twoOtherCards() {
        Catalogue other;
        other.mainTable.setRowCount(20);
        other.mainTable.setCell(0, 1, "Z");
        other.mainTable.setCell(1, 1, "z");
        other.userName = sj("別の人");
        for (const char* name : {"別1", "別2"}) {
            other.addNewCard();
            other.cardList.item(other.cardList.count() - 1)->Name = sj(name);
        }
        return other;
    }

    std::string file(const char* name) const { return folder() + name; }

    static void writeBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    QString shown(const char* box) const { return control<QLineEdit>(*window_, box)->text(); }
    QString counter() const { return control<QLabel>(*window_, "pnlNodeCnt")->text(); }
    QString cell(const char* grid, int row, int column) const {
        const QAbstractItemModel* model = control<QTableView>(*window_, grid)->model();
        return model->index(row, column).data().toString();
    }
    int listedRows() const {
        return control<QTableView>(*window_, "gridList")->model()->rowCount();
    }
    // The file holds exactly the catalogue the window holds.
    void expectFileHoldsTheCatalogue(const std::string& path) {
        EXPECT_EQ(fileBytes(path), catalogueBytes(window_->catalogue())) << path;
    }
};

// New asks whether to save first; only a catalogue that was saved, or that the
// user chose not to save, gives way to the empty one.
struct NewCase {
    const char* name;
    int answer;
    std::optional<const char*> saveAs; // the save dialog's answer; nothing: cancelled
    bool dialogShown;
    bool emptied;
};

class NewAnswers : public FileMenu, public testing::WithParamInterface<NewCase> {};

TEST_P(NewAnswers, EmptyTheCatalogueOnlyWhenNotSavedByChoiceOrSaved) {
    const NewCase& answer = GetParam();
    TForm1& form = openMine();
    const std::string before = catalogueBytes(form.catalogue());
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
    ASSERT_EQ(request.has_value(), answer.dialogShown);
    if (request) {
        EXPECT_EQ(request->kind, FileDialogRequest::Kind::save);
        EXPECT_EQ(request->title, QStringLiteral("データを保存"));
        EXPECT_EQ(request->nameFilters, QStringList{dataFileFilter});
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
    EXPECT_EQ(held.dataFileName, dataFilePath());
}

const NewCase newCases[] = {
    {"Cancel", mrCancel, std::nullopt, false, false},
    {"No", mrNo, std::nullopt, false, true},
    {"YesThenTheSaveDialogCancelled", mrYes, std::nullopt, true, false},
    {"YesThenSaved", mrYes, "kept.vrd", true, true},
};
INSTANTIATE_TEST_SUITE_P(FileMenu, NewAnswers, testing::ValuesIn(newCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileMenu, SaveAfterNewWritesTheEmptyCatalogueToTheFileThatWasCurrent) {
    openMine();
    answerNext({mrNo});
    trigger("New1");
    trigger("Save1");
    EXPECT_TRUE(window_->catalogue().cardList.empty());
    expectFileHoldsTheCatalogue(dataFilePath());
    takeMessages();
}

// Open with each kind of file: what the window then shows, the file the next
// Save writes, and what the files hold after it.
enum class Chosen { Good, CutShort, Version20, Missing, Unreadable };

struct OpenCase {
    const char* name;
    Chosen chosen;
    bool read;           // the chosen file's catalogue took the place of the one held
    bool viewReset;      // the view holds every card again, the first one shown
    const char* message; // what the one box shown says
};

class OpenFiles : public FileMenu, public testing::WithParamInterface<OpenCase> {
protected:
    void make(Chosen chosen, const std::string& path) {
        std::string bytes = catalogueBytes(twoOtherCards());
        switch (chosen) {
        case Chosen::Good:
            return writeBytes(path, bytes);
        case Chosen::CutShort:
            return writeBytes(path, bytes.substr(0, bytes.size() - 3));
        case Chosen::Version20:
            bytes[0] = 20;
            return writeBytes(path, bytes);
        case Chosen::Missing:
            return;
        case Chosen::Unreadable:
            writeBytes(path, bytes);
            return fs::permissions(path, fs::perms::none);
        }
    }
};

TEST_P(OpenFiles, ShowWhatWasReadAndSaveOnlyOverAFileThatWas) {
    const OpenCase& open = GetParam();
    if (open.chosen == Chosen::Unreadable && ::geteuid() == 0)
        GTEST_SKIP() << "the administrator reads a file of mode 000";
    const std::string chosen = file("chosen.vrd");
    make(open.chosen, chosen);
    const std::string chosenBefore = fileBytes(chosen);
    TForm1& form = openMine();
    chooseEntry(control<QComboBox>(form, "cmbDisplay"), 3); // only kind B on view
    FileDialogSeam::setNextAnswer(QString::fromStdString(chosen));
    trigger("Open1");

    const auto messages = takeMessages();
    if (*open.message) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].type, MsgType::error);
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(open.message)))
            << messages[0].text.toStdString();
    } else {
        EXPECT_TRUE(messages.empty());
    }
    const Catalogue& held = form.catalogue();
    if (open.read) {
        EXPECT_EQ(held.cardList.count(), 2);
        EXPECT_EQ(shown("editName"), QStringLiteral("別1"));
        EXPECT_EQ(counter(), QStringLiteral("1 / 2"));
        EXPECT_EQ(listedRows(), 2);
        EXPECT_EQ(shown("editUser"), QStringLiteral("別の人"));
        EXPECT_EQ(cell("gridMainCateg", 0, 0), QStringLiteral("Z"));
        // No row of the catalogue opened before remains.
        EXPECT_EQ(cell("gridMainCateg", 1, 0), QString());
        EXPECT_EQ(cell("gridExpCateg", 2, 0), QString());
        EXPECT_EQ(held.dataFileName, chosen);
    } else {
        EXPECT_EQ(held.cardList.count(), 3);
        EXPECT_EQ(shown("editUser"), QStringLiteral("利用者"));
        EXPECT_EQ(cell("gridMainCateg", 1, 0), QStringLiteral("B"));
        EXPECT_EQ(cell("gridExpCateg", 2, 0), QStringLiteral("old"));
        EXPECT_EQ(held.dataFileName, dataFilePath());
        EXPECT_EQ(shown("editName"),
                  open.viewReset ? QStringLiteral("カード1") : QStringLiteral("カード2"));
        EXPECT_EQ(counter(), open.viewReset ? QStringLiteral("1 / 3") : QStringLiteral("1 / 1"));
        EXPECT_EQ(listedRows(), open.viewReset ? 3 : 1);
    }

    const std::string defaultBefore = fileBytes(dataFilePath());
    trigger("Save1");
    EXPECT_TRUE(takeMessages().empty());
    if (open.read) {
        expectFileHoldsTheCatalogue(chosen);
        EXPECT_EQ(fileBytes(dataFilePath()), defaultBefore);
    } else {
        EXPECT_EQ(fileBytes(chosen), chosenBefore);
        EXPECT_EQ(fs::exists(chosen), open.chosen != Chosen::Missing);
        expectFileHoldsTheCatalogue(dataFilePath());
    }
    if (open.chosen == Chosen::Unreadable)
        fs::permissions(chosen, fs::perms::owner_all);
}

const OpenCase openCases[] = {
    {"Good", Chosen::Good, true, true, ""},
    {"CutShort", Chosen::CutShort, true, true, "壊れています"},
    {"OfALaterVersion", Chosen::Version20, false, true,
     "Ver.0.2 で作成したファイルを読み込もうとしています"},
    {"Missing", Chosen::Missing, false, false, "I/O エラー (103)"},
    {"Unreadable", Chosen::Unreadable, false, false, "アクセスが許可されていません"},
};
INSTANTIATE_TEST_SUITE_P(FileMenu, OpenFiles, testing::ValuesIn(openCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileMenu, OpenCancelledKeepsTheFileNameAndShowsEveryCardFromTheFirst) {
    TForm1& form = openMine();
    chooseEntry(control<QComboBox>(form, "cmbDisplay"), 3); // only kind B on view
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("手入力"));
    FileDialogSeam::setNextAnswer(std::nullopt);
    trigger("Open1");

    const auto request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->kind, FileDialogRequest::Kind::open);
    EXPECT_EQ(request->title, QStringLiteral("データを開く"));
    EXPECT_EQ(request->nameFilters,
              QStringList({dataFileFilter, QStringLiteral("バックアップファイル (*.bk*)"),
                           QStringLiteral("すべてのファイル (*)")}));
    EXPECT_EQ(request->selectedFilter, dataFileFilter);
    EXPECT_EQ(request->fileName, QString::fromStdString(dataFilePath()));
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(form.catalogue().dataFileName, dataFilePath());
    EXPECT_EQ(shown("editName"), QStringLiteral("カード1"));
    EXPECT_EQ(counter(), QStringLiteral("1 / 3"));
    EXPECT_EQ(listedRows(), 3);
    // The edit typed on the card shown before is kept, not overwritten.
    EXPECT_EQ(fromCp932(card(1).Name), QStringLiteral("手入力"));
}

TEST_F(FileMenu, OpenTellsTheViewsBeforeTheTablesChange) {
    TForm1& form = openMine();
    const QString other = QString::fromStdString(file("other.vrd"));
    writeBytes(file("other.vrd"), catalogueBytes(twoOtherCards()));
    QAbstractItemModel* model = control<QTableView>(form, "gridMainCateg")->model();
    QStringList seenAtReset;
    const auto seen = QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, model, [&] {
        seenAtReset << model->index(0, 0).data().toString();
    });
    FileDialogSeam::setNextAnswer(other);
    trigger("Open1");
    QObject::disconnect(seen);
    EXPECT_EQ(seenAtReset, QStringList{QStringLiteral("A")});
    EXPECT_EQ(cell("gridMainCateg", 0, 0), QStringLiteral("Z"));
}

TEST_F(FileMenu, SaveShiftsTheBackupsAndWritesTheCurrentFile) {
    openMine();
    const std::string before = fileBytes(dataFilePath());
    trigger("Save1");
    EXPECT_TRUE(takeMessages().empty());
    expectFileHoldsTheCatalogue(dataFilePath());
    EXPECT_EQ(fileBytes(programFile(".bk1")), before);
}

TEST_F(FileMenu, SaveAsWritesTheChosenFileWithoutAskingAndSaveGoesOnToTheCurrentOne) {
    openMine();
    const std::string chosen = file("copy.vrd");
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
    EXPECT_EQ(window_->catalogue().dataFileName, dataFilePath());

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
    void (*command)(FileMenu& test, const std::string& other);
    bool savedToOther;
};

class TypedEditSaved : public FileMenu, public testing::WithParamInterface<TypedEditCase> {};

TEST_P(TypedEditSaved, InTheFileTheCommandWrites) {
    const TypedEditCase& command = GetParam();
    TForm1& form = openMine();
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("手入力"));
    const std::string other = file("other.vrd");
    command.command(*this, other);
    Catalogue saved;
    readCatalogue(fileBytes(command.savedToOther ? other : dataFilePath()), saved);
    ASSERT_EQ(saved.cardList.count(), 3);
    EXPECT_EQ(fromCp932(saved.cardList.item(0)->Name), QStringLiteral("手入力"));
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
    const std::string folderInTheWay = file("folder.vrd");
    fs::create_directory(folderInTheWay);
    form.catalogue().dataFileName = folderInTheWay;
    FileDialogSeam::setNextAnswer(QString::fromStdString(folderInTheWay));
    answerNext({mrYes});
    trigger(save.item);

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), save.asksFirst ? 2u : 1u);
    const MessageRequest& error = messages.back();
    EXPECT_EQ(error.type, MsgType::error);
    EXPECT_EQ(error.buttons, MsgButton::ok);
    EXPECT_TRUE(error.text.contains(QStringLiteral("I/O エラー")));
    EXPECT_TRUE(error.text.contains(QStringLiteral("ファイルではなくフォルダーです")))
        << error.text.toStdString();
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
