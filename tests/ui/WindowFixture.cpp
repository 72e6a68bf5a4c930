/*
 * Provides the fixture behind the window tests. SetUp gives each test its own program folder in a
 * temporary directory. It also routes message boxes and desktop opening through seams that record
 * every request and answer it, using a queue of answers first. TearDown closes any open window and
 * resets each seam, hook and the program folder. Helpers build the three-card catalogue, write it
 * to dataFilePath() before open() creates and shows TForm1, and drive the window as a user would.
 */
#include "tests/ui/WindowFixture.h"

#include "core/ListTool.h"
#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"
#include "ui/common/PictureRequests.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/DesktopOpener.h"
#include "ui/platform/FileDialogSeam.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

// Puts the models of the window's three table views under testModel, so model rule breaks are
// caught for the rest of the test.
void testModelsOf(TForm1& window) {
    for (const char* view : {"gridList", "gridMainCateg", "gridExpCateg"})
        testModel(control<QTableView>(window, view)->model());
}

} // namespace

std::string sj(const char* utf8) {
    // value() throws when the text cannot be held in Shift-JIS, so a bad literal ends the test
    // with an exception instead of yielding wrong bytes.
    return toCp932(QString::fromUtf8(utf8)).value();
}

void chooseEntry(QComboBox* box, int entry) {
    const std::string name = box->objectName().toStdString();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView* list = box->view();
    // An ASSERT here returns from chooseEntry only; the calling test goes on.
    ASSERT_TRUE(list->isVisible()) << "the list of " << name << " did not open";
    // Opening the list takes the focus from the box's text, and Qt settles a
    // text that names an entry as if that entry were chosen; the choice under
    // test is what the keys in the open list do.
    const QSignalSpy activated(box, &QComboBox::activated);
    // Home goes to the first entry, so entry counts Down presses from zero: entry 2 is Home, Down,
    // Down.
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < entry; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible()) << name;
    ASSERT_EQ(activated.count(), 1) << name;
    // The activated signal carries the chosen row as its only argument.
    EXPECT_EQ(activated.at(0).at(0).toInt(), entry) << name;
    EXPECT_EQ(box->currentIndex(), entry) << name;
}

void WindowFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    setProgramFolder(folder());
    MessageBoxSeam::setHandler([this](const MessageRequest& request) {
        messages_.push_back(request);
        // Queued answers are used first, in the order given to answerNext.
        if (!answers_.empty()) {
            const int answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        // Without a queued answer, a box whose default button is Yes gets Yes, even if it also has
        // OK; otherwise OK when it has one, else Yes.
        if (request.words.defaultButton == MsgButton::yes)
            return mrYes;
        return (request.buttons & MsgButton::ok) ? mrOk : mrYes;
    });
    DesktopOpenerSeam::setHandler([this](const QUrl& url) {
        openedOnDesktop_.push_back(url);
        // Records every URL, and reports success or failure as desktopOpens_ says at the time of
        // the call.
        return desktopOpens_;
    });
}

void WindowFixture::TearDown() {
    // A new catalogue's close asks for a file: no dialog may wait for a user.
    FileDialogSeam::setNextAnswer(std::nullopt);
    // Closing first lets the window's own close handling run through the seams set above before
    // they are cleared.
    if (window_)
        closeWindow();
    window_.reset();
    MessageBoxSeam::clear();
    FileDialogSeam::clear();
    DesktopOpenerSeam::clear();
    setProgramFolder({});
    setPictureDecodeHookForTests({});
    setPictureGiveUpTimeForTests({});
}

void WindowFixture::waitForPictures() {
    // qWaitFor keeps the event loop running and checks again until no picture is awaited or 10000
    // ms pass.
    if (!QTest::qWaitFor([] { return !PictureRequests::anyAwaiting(); }, 10000))
        ADD_FAILURE() << "a picture was still loading after 10 s";
}

std::string WindowFixture::folder() const {
    // Ends with a slash so a file name can be appended directly, as in folder() + "other.vrd".
    return dir_.path().toStdString() + "/";
}

Catalogue WindowFixture::threeCards() {
    Catalogue catalogue;
    // The main table gets 20 rows; only rows 0 and 1 of columns 1 and 2 are filled: A with a, and
    // B with b.
    catalogue.mainTable.setRowCount(20);
    catalogue.mainTable.setCell(0, 1, "A");
    catalogue.mainTable.setCell(1, 1, "a");
    catalogue.mainTable.setCell(0, 2, "B");
    catalogue.mainTable.setCell(1, 2, "b");
    catalogue.userName = sj("利用者");
    const char* kinds[] = {"A", "B", "A"};
    const char* ids[] = {"a - 1", "b - 1", "a - 2"};
    for (int i = 0; i < 3; ++i) {
        newCard(catalogue.cardList);
        TCard& card = *catalogue.cardList.item(i);
        // The digit is appended as ASCII to the Shift-JIS bytes, giving names such as カード1.
        card.Name = sj("カード") + std::to_string(i + 1);
        card.Kind = kinds[i];
        card.ID = ids[i];
        card.Memo = "line1\r\nline2";
    }
    return catalogue;
}

void WindowFixture::writeDefaultFile(const Catalogue& catalogue) {
    saveCatalogue(dataFilePath(), catalogue);
}

void WindowFixture::writeDamagedDefaultFile() {
    writeDefaultFile(threeCards());
    // Cuts the last three bytes off the saved file.
    std::filesystem::resize_file(dataFilePath(), std::filesystem::file_size(dataFilePath()) - 3);
}

std::string WindowFixture::fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TForm1& WindowFixture::open() {
    // Assigning a new window destroys any window the test opened before.
    window_ = std::make_unique<TForm1>();
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    testModelsOf(*window_);
    return *window_;
}

TForm1& WindowFixture::openThreeCards() {
    writeDefaultFile(threeCards());
    return open();
}

const TCard& WindowFixture::card(int index) const {
    return *window_->catalogue().cardList.item(index);
}

void WindowFixture::closeWindow() {
    window_->close();
    // Lets the events posted by close() run before the test goes on.
    QCoreApplication::processEvents();
}

void WindowFixture::showPage(const char* page) {
    control<QTabWidget>(*window_, "pgMain")->setCurrentWidget(control<QWidget>(*window_, page));
}

void WindowFixture::deleteShownCard() {
    auto* menu = control<QMenu>(*window_, "Card1");
    // The Card menu is opened and closed once before its delete action is triggered, as a user
    // reaches it through the menu.
    menu->popup(QPoint(0, 0));
    menu->hide();
    // Two OK answers, one for each box the delete puts up.
    answerNext({mrOk, mrOk});
    control<QAction>(*window_, "mnuDeleteCard")->trigger();
}

void WindowFixture::answerNext(std::initializer_list<int> answers) {
    answers_.insert(answers_.end(), answers);
}

std::vector<MessageRequest> WindowFixture::takeMessages() {
    // Returns the recorded boxes and leaves the record empty for later checks.
    return std::exchange(messages_, {});
}
