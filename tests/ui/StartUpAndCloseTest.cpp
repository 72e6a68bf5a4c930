/*
 * Checks how the main form starts and closes through WindowFixture. Each test first prepares the
 * data file or the settings file on disk, then calls open() to build the form and reads its
 * controls by object name, along with its catalogue. Closing goes through closeWindow() and
 * window_.reset(), after which the saved files are read back from disk. Messages the program would
 * show are gathered by the fixture and taken with takeMessages(), so their kind, text and position
 * can be checked without a dialog.
 */
#include "tests/ui/WindowFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"
#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Collects every item text in index order, empty ones included, so a whole list can be compared at
// once; a box holding one empty item gives a list of one empty string.
QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

using StartUpAndClose = WindowFixture;

// With no data file the catalogue stays empty, the title ends with an empty user name and each
// list ends in an empty item, yet the data file's name and today's date are still set and no
// message is raised.
TEST_F(StartUpAndClose, WithoutADataFileTheWindowOpensEmptyOnTheCardPage) {
    TForm1& form = open();
    auto* cmbDisplay = control<QComboBox>(form, "cmbDisplay");
    EXPECT_EQ(control<QTabWidget>(form, "pgMain")->currentWidget(),
              control<QWidget>(form, "TabInput"));
    EXPECT_TRUE(form.catalogue().cardList.empty());
    EXPECT_TRUE(form.catalogue().dispList.empty());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ヴァルデル ver 0.1  使用者 : "));
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QString());
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QString());
    EXPECT_EQ(itemsOf(control<QComboBox>(form, "cmbKind")), QStringList{QString()});
    EXPECT_EQ(itemsOf(control<QComboBox>(form, "cmbCond7")), QStringList{QString()});
    EXPECT_EQ(itemsOf(cmbDisplay),
              (QStringList{QStringLiteral("すべてを表示"), QString(), QString()}));
    EXPECT_EQ(cmbDisplay->currentText(), QStringLiteral("すべてを表示"));
    EXPECT_EQ(control<QLabel>(form, "pnlSearchCount")->text(), QStringLiteral("pnlSearchCount"));
    EXPECT_EQ(form.catalogue().dataFileName, dataFilePath());
    EXPECT_EQ(form.catalogue().fileDate, todayDayNumber());
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(StartUpAndClose, WithADataFileTheFirstCardAndTheUserAreShown) {
    Catalogue stored = threeCards();
    // Both are stored with values other than the defaults so the checks below show the load
    // replaces them: the flag comes back as 0 and the date as today.
    stored.fileFlag = 7;
    stored.fileDate = 40000;
    writeDefaultFile(stored);
    TForm1& form = open();
    EXPECT_EQ(form.catalogue().cardList.count(), 3);
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード1"));
    EXPECT_EQ(control<QPlainTextEdit>(form, "Memo1")->toPlainText(),
              QStringLiteral("line1\nline2"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ヴァルデル ver 0.1  使用者 : 利用者"));
    // Kinds A and B from the stored cards fill the kind list, and in the display list they sit
    // between its two leading entries and its closing empty item.
    EXPECT_EQ(itemsOf(control<QComboBox>(form, "cmbKind")), (QStringList{"A", "B", QString()}));
    EXPECT_EQ(itemsOf(control<QComboBox>(form, "cmbDisplay")),
              (QStringList{QStringLiteral("すべてを表示"), QString(), "A", "B", QString()}));
    EXPECT_EQ(form.catalogue().fileFlag, 0);
    EXPECT_EQ(form.catalogue().fileDate, todayDayNumber());
    EXPECT_EQ(control<QTableView>(form, "gridMainCateg")->model()->rowCount(), 19);
}

TEST_F(StartUpAndClose, CloseStoresTheCardSavesTheDefaultFileAndThePlacement) {
    writeDefaultFile(threeCards());
    TForm1& form = open();
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("書き換えた"));
    // The form is destroyed before the files are read back, so whatever closing and destruction
    // write is on disk by then.
    closeWindow();
    window_.reset();

    Catalogue reread;
    EXPECT_EQ(loadCatalogue(dataFilePath(), reread).outcome, LoadOutcome::Read);
    // The edited name reached the stored card; it is converted back from CP932 to compare.
    EXPECT_EQ(fromCp932(reread.cardList.item(0)->Name), QStringLiteral("書き換えた"));
    EXPECT_TRUE(std::filesystem::exists(programFile(".bk1")));
    std::ifstream ini(iniFilePath());
    std::string text((std::istreambuf_iterator<char>(ini)), {});
    EXPECT_NE(text.find("[Form]"), std::string::npos);
    EXPECT_NE(text.find("Width="), std::string::npos);
}

// Closing an empty form leaves a data file that reopens as one blank card numbered 1.
TEST_F(StartUpAndClose, AnEmptyCatalogueClosedAndOpenedAgainShowsOneBlankCard) {
    open();
    closeWindow();
    window_.reset();
    TForm1& form = open();
    EXPECT_EQ(form.catalogue().cardList.count(), 1);
    EXPECT_EQ(control<QLineEdit>(form, "editNumber")->text(), QStringLiteral("1"));
    EXPECT_EQ(form.catalogue().mainTable.rowCount(), 20);
}

TEST_F(StartUpAndClose, ThePlacementComesFromTheSettingsFileWithDefaultsForMissingKeys) {
    {
        std::ofstream ini(iniFilePath());
        // Only the left edge is given, so the other three come from the defaults: top 10, width
        // 680 and height 480.
        ini << "[Form]\nLeft=300\n";
    }
    TForm1& form = open();
    EXPECT_EQ(form.frameGeometry().left(), 300);
    EXPECT_EQ(form.frameGeometry().top(), 10);
    EXPECT_EQ(form.frameGeometry().width(), 680);
    EXPECT_EQ(form.frameGeometry().height(), 480);
}

TEST_F(StartUpAndClose, APlacementOnAMonitorSinceUnpluggedComesBackOnTheScreen) {
    {
        std::ofstream ini(iniFilePath());
        ini << "[Form]\nLeft=2000\n";
    }
    TForm1& form = open();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A left edge past the screen is pulled back until the frame's right edge meets the available
    // area's; on an area 1920 wide starting at 0 that gives a left of 1920 - 680 = 1240.
    EXPECT_EQ(form.frameGeometry(), QRect(area.right() + 1 - 680, 10, 680, 480));
}

TEST_F(StartUpAndClose, WithoutSettingsFileTheMinimumSizeHolds) {
    TForm1& form = open();
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(10, 10));
    EXPECT_EQ(form.frameGeometry().size(), QSize(680, 480));
}

TEST_F(StartUpAndClose, AFileOfALaterVersionIsRefusedAtTheFormsOwnPosition) {
    writeDefaultFile(threeCards());
    {
        // Opened for update rather than truncated, so only the first four bytes are replaced, by
        // 20, 0, 0, 0, and the rest of the stored catalogue stays as written.
        std::fstream file(dataFilePath(), std::ios::in | std::ios::out | std::ios::binary);
        const char version20[4] = {20, 0, 0, 0};
        file.write(version20, 4);
    }
    TForm1& form = open();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_EQ(messages[0].x, 339);
    EXPECT_EQ(messages[0].y, 310);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Ver.0.2 で作成したファイル")));
    EXPECT_TRUE(form.catalogue().cardList.empty());
    EXPECT_EQ(control<QTabWidget>(form, "pgMain")->currentWidget(),
              control<QWidget>(form, "TabInput"));
}

TEST_F(StartUpAndClose, ExitRunsTheCloseSequence) {
    TForm1& form = open();
    control<QAction>(form, "Exit1")->trigger();
    // Runs the events the action queued, so the close sequence has finished before visibility and
    // the data file are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(std::filesystem::exists(dataFilePath()));
}

} // namespace

namespace {

// An object whose events fail, as a command meeting an error would.
class FailingReceiver : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("I/O エラー (103)"); }
};

TEST_F(StartUpAndClose, AnErrorThatEscapesACommandIsShownAndTheProgramGoesOn) {
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    // The exception does not reach the caller: delivery reports false and the exception's text
    // comes back as exactly one error message.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_EQ(messages[0].text, QStringLiteral("I/O エラー (103)"));
}

} // namespace
