/*
 * Tests that an ending signal ends the program as the close box does: SIGTERM, SIGHUP or SIGINT,
 * passed through EndingSignals to requestUnattendedEnd. The card being typed is stored and saved,
 * the ini file is written, and no box is left waiting. A data file that failed to load at start-up
 * is left byte for byte. The session's edits go to the recovery file instead, with exit status 1.
 * openWithSignals must replace open, or the signals never reach the window. saveForSessionEnd is
 * checked separately: it saves like the close query and keeps the window.
 */
#include "tests/ui/WindowFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"
#include "ui/app/EndingSignals.h"
#include "ui/encoding/Cp932.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

// A kill, a shut-down, a closed terminal or Ctrl+C end the program as its
// close box does, with no question left waiting for an answer.
namespace {

class Ending : public WindowFixture {
protected:
    TForm1& openWithSignals() {
        TForm1& form = open();
        // Without this connection, endRequested would reach no window.
        QObject::connect(&endings_, &EndingSignals::endRequested, &form,
                         &TForm1::requestUnattendedEnd);
        return form;
    }

    QString savedName() {
        Catalogue reread;
        // Rereads the data file from disk, so the check covers what was written and not what is in
        // memory.
        EXPECT_EQ(loadCatalogue(dataFilePath(), reread).outcome, LoadOutcome::Read);
        return fromCp932(reread.cardList.item(0)->Name);
    }

    // Raises the signal as soon as a real box is open, and closes any box
    // still open after five seconds so that a fault fails instead of hanging.
    void raiseWhileABoxIsOpen(int signalNumber) {
        MessageBoxSeam::clear();
        // Parented to endings_, the timer is destroyed with the fixture even if no box ever opens.
        auto* poll = new QTimer(&endings_);
        QObject::connect(poll, &QTimer::timeout, [poll, signalNumber] {
            // Every 10 ms this checks for a modal box. It raises the signal once one is up, then
            // schedules the timer's own deletion.
            if (QApplication::activeModalWidget() != nullptr) {
                std::raise(signalNumber);
                poll->deleteLater();
            }
        });
        poll->start(10);
        // After 5000 ms, a box still open counts as a failure and is closed, so the test ends
        // instead of hanging.
        QTimer::singleShot(5000, &endings_, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the box stayed open";
                box->close();
            }
        });
    }

    EndingSignals endings_;
};

class EndingBySignal : public Ending, public testing::WithParamInterface<int> {};

TEST_P(EndingBySignal, StoresTheCardSavesAndWritesThePlacement) {
    writeDefaultFile(threeCards());
    TForm1& form = openWithSignals();
    auto* editName = control<QLineEdit>(form, "editName");
    QTest::keyClick(editName, Qt::Key_End);
    QTest::keyClicks(editName, "-sig");
    // The typed "-sig" is still only in the box when the signal arrives; raise returns 0 when it
    // succeeds.
    ASSERT_EQ(std::raise(GetParam()), 0);
    // The end happens through the event loop, so the check is retried until the window is hidden.
    QTRY_VERIFY(!form.isVisible());
    EXPECT_EQ(form.exitStatus(), 0);
    EXPECT_EQ(savedName(), QStringLiteral("カード1-sig"));
    EXPECT_TRUE(fs::exists(iniFilePath()));
    EXPECT_TRUE(takeMessages().empty());
    window_.reset();
}

INSTANTIATE_TEST_SUITE_P(TermHupInt, EndingBySignal, testing::Values(SIGTERM, SIGHUP, SIGINT));

// The session's edits go to the recovery file instead, the user name and a
// cell being typed included.
TEST_F(Ending, AFileNotReadAtStartUpIsLeftAsItWasWithoutAQuestion) {
    writeDamagedDefaultFile();
    const std::string damaged = fileBytes(dataFilePath());
    TForm1& form = openWithSignals();
    takeMessages();
    auto* editName = control<QLineEdit>(form, "editName");
    QTest::keyClick(editName, Qt::Key_End);
    QTest::keyClicks(editName, "-kept");
    control<QLineEdit>(form, "editUser")->setText(QStringLiteral("利用者2"));
    std::raise(SIGTERM);
    QTRY_VERIFY(!form.isVisible());
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(fileBytes(dataFilePath()), damaged);
    // No .bk1 backup is made either, since the damaged file is never rewritten.
    EXPECT_FALSE(fs::exists(programFile(".bk1")));
    EXPECT_EQ(form.exitStatus(), 1);
    Catalogue recovered;
    ASSERT_EQ(loadCatalogue(recoveryFilePath(), recovered).outcome, LoadOutcome::Read);
    EXPECT_EQ(fromCp932(recovered.cardList.item(0)->Name), QStringLiteral("カード1-kept"));
    EXPECT_EQ(fromCp932(recovered.userName), QStringLiteral("利用者2"));
    window_.reset();
}

TEST_F(Ending, AnOpenBoxIsClosedAndItsCommandFinishesFirst) {
    writeDefaultFile(threeCards());
    TForm1& form = openWithSignals();
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("box"));
    raiseWhileABoxIsOpen(SIGTERM);
    // On the first card this click opens a modal box. The poll raises SIGTERM while the box is up,
    // and the ending waits for the command to finish.
    QTest::mouseClick(control<QToolButton>(form, "btnGoPrev"),
                      Qt::LeftButton); // "this is the first card"
    QTRY_VERIFY(!form.isVisible());
    EXPECT_EQ(form.exitStatus(), 0);
    EXPECT_EQ(savedName(), QStringLiteral("box"));
    window_.reset();
}

TEST_F(Ending, APendingCloseQuestionGoesBackAndTheEndLeavesTheFile) {
    writeDamagedDefaultFile();
    const std::string damaged = fileBytes(dataFilePath());
    TForm1& form = openWithSignals();
    raiseWhileABoxIsOpen(SIGTERM);
    // The question about the damaged file is the open box when the signal arrives. The file stays
    // as it was, and the status is 1.
    form.close(); // asks whether to leave the damaged file as it is
    QTRY_VERIFY(!form.isVisible());
    EXPECT_EQ(fileBytes(dataFilePath()), damaged);
    EXPECT_EQ(form.exitStatus(), 1);
    window_.reset();
}

using SessionEnd = WindowFixture;

TEST_F(SessionEnd, SavesLikeTheCloseQueryAndKeepsTheWindow) {
    TForm1& form = openThreeCards();
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("log-out"));
    // Passing false saves without asking anything; the window stays visible afterwards.
    EXPECT_TRUE(form.saveForSessionEnd(false));
    EXPECT_TRUE(form.isVisible());
    Catalogue reread;
    loadCatalogue(dataFilePath(), reread);
    EXPECT_EQ(fromCp932(reread.cardList.item(0)->Name), QStringLiteral("log-out"));
}

TEST_F(SessionEnd, AsksOnlyWhenAllowedAndCancelStopsTheLogOut) {
    writeDamagedDefaultFile();
    const std::string damaged = fileBytes(dataFilePath());
    TForm1& form = open();
    takeMessages();
    // Passing false with a damaged file shows no message.
    EXPECT_TRUE(form.saveForSessionEnd(false));
    EXPECT_TRUE(takeMessages().empty());

    // Passing true asks once; answering Cancel makes the call return false and leaves the file
    // untouched.
    answerNext({mrCancel});
    EXPECT_FALSE(form.saveForSessionEnd(true));
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(fileBytes(dataFilePath()), damaged);
}

} // namespace
