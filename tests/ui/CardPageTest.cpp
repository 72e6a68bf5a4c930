/*
 * Exercises the card page's navigation and editing controls on a three-card catalogue. The
 * controls covered are Next, Previous, Head and Tail, the track bar, the display filter, adding,
 * copying and deleting, kind changes and the picture button. Paging away from a card is what
 * stores its boxes back, so most tests edit a box, page, then read card() or the catalogue. Edge
 * messages and delete questions are captured through takeMessages, with positions checked relative
 * to the frame's top-left. DeleteAsksTwice reopens the window per case and clears the fixture's
 * answer and message queues in between.
 */
#include "tests/ui/WindowFixture.h"

#include "ui/encoding/Cp932.h"
#include "ui/platform/FileDialogSeam.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace {

using CardPage = WindowFixture;

TEST_F(CardPage, NextStoresTheEditAndStopsAtTheLastCardWithItsMessage) {
    TForm1& form = openThreeCards();
    auto* editName = control<QLineEdit>(form, "editName");
    auto* btnGoNext = control<QToolButton>(form, "btnGoNext");
    auto* pnlNodeCnt = control<QLabel>(form, "pnlNodeCnt");
    auto* TrackBar1 = control<QSlider>(form, "TrackBar1");
    // The window is moved so message positions are checked as offsets from the frame, not from the
    // screen origin.
    form.move(100, 50);
    editName->setText(QStringLiteral("編集"));
    QTest::mouseClick(btnGoNext, Qt::LeftButton);
    EXPECT_EQ(fromCp932(card(0).Name), QStringLiteral("編集"));
    EXPECT_EQ(pnlNodeCnt->text(), QStringLiteral("2 / 3"));
    // The slider is zero-based: the second of three cards is value 1, and the maximum is 2.
    EXPECT_EQ(TrackBar1->value(), 1);
    EXPECT_EQ(TrackBar1->maximum(), 2);
    EXPECT_EQ(TrackBar1->tickInterval(), 1);

    QTest::mouseClick(btnGoNext, Qt::LeftButton);
    editName->setText(QStringLiteral("最後"));
    // Next on the last card still stores its edit, then shows one message instead of moving.
    QTest::mouseClick(btnGoNext, Qt::LeftButton);
    EXPECT_EQ(fromCp932(card(2).Name), QStringLiteral("最後"));
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("これが最後のカードです"));
    // The last-card message appears 320 right and 120 down from the frame's top-left; the
    // first-card one appears at 150, 120.
    EXPECT_EQ(QPoint(messages[0].x, messages[0].y),
              form.frameGeometry().topLeft() + QPoint(320, 120));
    EXPECT_EQ(pnlNodeCnt->text(), QStringLiteral("3 / 3"));
}

TEST_F(CardPage, PreviousOnTheFirstCardSaysSoAndHeadAndTailMove) {
    TForm1& form = openThreeCards();
    QTest::mouseClick(control<QToolButton>(form, "btnGoPrev"), Qt::LeftButton);
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("これが先頭のカードです"));
    EXPECT_EQ(QPoint(messages[0].x, messages[0].y),
              form.frameGeometry().topLeft() + QPoint(150, 120));

    // Ctrl-clicks on Tail and Head jump to the ends and raise no message.
    QTest::mouseClick(control<QToolButton>(form, "btnGoTail"), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(form.catalogue().currentIndex, 2);
    QTest::mouseClick(control<QToolButton>(form, "btnGoHead"), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(form.catalogue().currentIndex, 0);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(CardPage, TheTrackBarShowsTheCardAtItsNewPosition) {
    TForm1& form = openThreeCards();
    auto* TrackBar1 = control<QSlider>(form, "TrackBar1");
    TrackBar1->setFocus();
    // End moves the slider to its maximum, 2, which must make card 3 current and shown.
    QTest::keyClick(TrackBar1, Qt::Key_End);
    EXPECT_EQ(form.catalogue().currentIndex, 2);
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード3"));
}

TEST_F(CardPage, ANewCardJoinsTheEndOfAFilteredViewAndIsShown) {
    TForm1& form = openThreeCards();
    // Entry 2 filters to kind A, two of the three cards.
    chooseEntry(control<QComboBox>(form, "cmbDisplay"), 2); // kind A
    ASSERT_EQ(form.catalogue().dispList.count(), 2);
    // The new card joins the filtered view at its end: position 3 of 3, number 4 after the three
    // stored cards, and empty kind and ID.
    QTest::mouseClick(control<QPushButton>(form, "btnAddNew"), Qt::LeftButton);
    EXPECT_EQ(form.catalogue().dispList.count(), 3);
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(control<QLineEdit>(form, "editNumber")->text(), QStringLiteral("4"));
    EXPECT_EQ(control<QComboBox>(form, "cmbKind")->currentText(), QString());
    EXPECT_EQ(control<QLineEdit>(form, "editID")->text(), QString());
}

TEST_F(CardPage, ACopyGetsItsOwnSerialAndTheNextNumberOfItsKind) {
    TForm1& form = openThreeCards();
    // The copy's ID box shows "a - 3", the next after the two kind-A cards, but card 3 holds an
    // empty ID until paging away stores it.
    QTest::mouseClick(control<QPushButton>(form, "btnCopyCurrent"), Qt::LeftButton);
    ASSERT_EQ(form.catalogue().cardList.count(), 4);
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード1"));
    EXPECT_EQ(control<QLineEdit>(form, "editNumber")->text(), QStringLiteral("4"));
    EXPECT_EQ(control<QLineEdit>(form, "editID")->text(), QStringLiteral("a - 3"));
    EXPECT_EQ(card(3).ID, "");
    QTest::mouseClick(control<QToolButton>(form, "btnGoHead"), Qt::LeftButton);
    EXPECT_EQ(card(3).ID, "a - 3");
}

TEST_F(CardPage, DeleteAsksTwiceUnlessCtrlAloneIsHeld) {
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> answers;
        std::size_t questions;
        bool deleted;
    } cases[] = {
        {Qt::LeftButton, Qt::ControlModifier, {}, 0, true},
        {Qt::LeftButton, Qt::NoModifier, {mrOk, mrOk}, 2, true},
        {Qt::RightButton, Qt::NoModifier, {mrOk, mrOk}, 2, true},
        {Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, {mrOk, mrOk}, 2, true},
        {Qt::LeftButton, Qt::NoModifier, {mrCancel}, 1, false},
        {Qt::LeftButton, Qt::NoModifier, {mrOk, mrCancel}, 2, false},
    };
    for (const auto& c : cases) {
        TForm1& form = openThreeCards();
        // One queued answer per question the case expects.
        for (int answer : c.answers)
            answerNext({answer});
        QTest::mouseClick(control<QToolButton>(form, "SpeedButton1"), c.button, c.modifiers);
        const auto messages = takeMessages();
        EXPECT_EQ(messages.size(), c.questions);
        if (!messages.empty()) {
            // The first question is placed 250, 100 from the frame's top-left.
            EXPECT_EQ(QPoint(messages[0].x, messages[0].y),
                      form.frameGeometry().topLeft() + QPoint(250, 100));
        }
        EXPECT_EQ(form.catalogue().cardList.count(), c.deleted ? 2 : 3);
        // Every case opens a new window, so the fixture's window, answer and message queues are
        // reset and Vrdel010.vrd is removed from the folder before the next case.
        closeWindow();
        window_.reset();
        answers_.clear();
        messages_.clear();
        std::filesystem::remove(folder() + "Vrdel010.vrd");
    }
}

TEST_F(CardPage, DeletingTheLastCardOfTheViewShowsTheNewLast) {
    TForm1& form = openThreeCards();
    // After the last card of the view is deleted, the view shrinks to 2 and shows card 2 as its
    // new last.
    QTest::mouseClick(control<QToolButton>(form, "btnGoTail"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>(form, "SpeedButton1"), Qt::LeftButton,
                      Qt::ControlModifier);
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("2 / 2"));
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード2"));
}

TEST_F(CardPage, TheDisplaySelectorPutsAKindOnViewAndShowAllBringsEveryCardBack) {
    TForm1& form = openThreeCards();
    auto* cmbDisplay = control<QComboBox>(form, "cmbDisplay");
    auto* editName = control<QLineEdit>(form, "editName");
    // Entry 3 filters to kind B, which only card 2 has.
    chooseEntry(cmbDisplay, 3); // kind B
    EXPECT_EQ(form.catalogue().dispList.count(), 1);
    EXPECT_EQ(editName->text(), QStringLiteral("カード2"));

    cmbDisplay->setFocus();
    cmbDisplay->lineEdit()->selectAll();
    // A typed kind that matches no card empties the view, clears and disables the boxes, and
    // raises no message.
    QTest::keyClicks(cmbDisplay->lineEdit(), "Z");
    EXPECT_TRUE(form.catalogue().dispList.empty());
    EXPECT_EQ(editName->text(), QString()) << "no card outside the view is shown";
    EXPECT_FALSE(editName->isEnabled());
    EXPECT_TRUE(takeMessages().empty());

    // Entry 0 brings all three cards back and starts again at the first.
    chooseEntry(cmbDisplay, 0);
    EXPECT_EQ(form.catalogue().dispList.count(), 3);
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("1 / 3"));
}

TEST_F(CardPage, ChangingTheKindPutsAFreshNumberOnlyWhenTheCodeDiffers) {
    TForm1& form = openThreeCards();
    auto* cmbKind = control<QComboBox>(form, "cmbKind");
    auto* editID = control<QLineEdit>(form, "editID");
    // Two cards are kind A and one is kind B, so B's next number is 2 and A's is 3.
    chooseEntry(cmbKind, 1); // B
    EXPECT_EQ(editID->text(), QStringLiteral("b - 2"));
    chooseEntry(cmbKind, 0); // back to A: code b differs from a
    EXPECT_EQ(editID->text(), QStringLiteral("a - 3"));
    // Choosing A again while A is already set keeps the same ID, because the code did not change.
    chooseEntry(cmbKind, 0);
    EXPECT_EQ(editID->text(), QStringLiteral("a - 3"));
    cmbKind->lineEdit()->selectAll();
    // An empty kind has no code, so the ID is cleared.
    QTest::keyClick(cmbKind->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(editID->text(), QString());
}

TEST_F(CardPage, UntouchedBoxesGiveBackTheirExactBytes) {
    Catalogue stored = threeCards();
    TCard& first = *stored.cardList.item(0);
    // None of these boxes is edited, so Next then Prev must store card 0 back byte for byte,
    // except that memo breaks are rewritten as CR LF.
    first.Name = "\xfa\x4a";        // a duplicate code point of U+2160
    first.Brand = "ab\x82";         // ends in a lone lead byte
    first.Memo = "one\ntwo\rthree"; // breaks become CR LF
    // Extra3 has no box on the page and must pass through the store-back untouched.
    first.Extra3 = "kept";
    writeDefaultFile(stored);
    TForm1& form = open();
    QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>(form, "btnGoPrev"), Qt::LeftButton);
    const TCard& card = *form.catalogue().cardList.item(0);
    EXPECT_EQ(card.Name, "\xfa\x4a");
    EXPECT_EQ(card.Brand, "ab\x82");
    EXPECT_EQ(card.Memo, "one\r\ntwo\r\nthree");
    EXPECT_EQ(card.Extra3, "kept");
}

TEST_F(CardPage, LeavingAndEnteringTheCardPageKeepsTheEdits) {
    TForm1& form = openThreeCards();
    auto* editPrice = control<QLineEdit>(form, "editPrice");
    auto* pgMain = control<QTabWidget>(form, "pgMain");
    editPrice->setText(QStringLiteral("1200"));
    // Leaving the card page stores the box into the card.
    pgMain->setCurrentIndex(2);
    EXPECT_EQ(card(0).Price, "1200");
    editPrice->setText(QStringLiteral("stale"));
    // Returning refills the box from the card, so the unstored "stale" text is replaced.
    pgMain->setCurrentIndex(0);
    EXPECT_EQ(editPrice->text(), QStringLiteral("1200"));
}

TEST_F(CardPage, CtrlTabTurnsTheMainPagesFromAnyControl) {
    TForm1& form = openThreeCards();
    auto* pgMain = control<QTabWidget>(form, "pgMain");
    auto* pgSet = control<QTabWidget>(form, "pgSet");
    auto* editUser = control<QLineEdit>(form, "editUser");
    auto* editName = control<QLineEdit>(form, "editName");
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    pgMain->setCurrentIndex(2);
    pgSet->setCurrentIndex(2);
    editUser->setFocus();
    // Ctrl+Tab from a control on a settings sub-page goes from page 2 to page 0 of pgMain, while
    // pgSet keeps its own page.
    QTest::keyClick(editUser, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pgMain->currentIndex(), 0);
    EXPECT_EQ(pgSet->currentIndex(), 2);
    editName->setFocus();
    // Ctrl+Shift+Backtab from a card box goes back from page 0 to page 2.
    QTest::keyClick(editName, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pgMain->currentIndex(), 2);
}

} // namespace

namespace {

TEST_F(CardPage, ThePictureButtonStoresTheChosenPathOrNothingWhenCancelled) {
    TForm1& form = openThreeCards();
    auto* editName = control<QLineEdit>(form, "editName");
    auto* btnReadImage = control<QPushButton>(form, "btnReadImage");
    editName->setText(QStringLiteral("typed"));
    // A cancelled dialog stores no path, but the request must still have been made with the
    // expected title.
    FileDialogSeam::setNextAnswer(std::nullopt);
    QTest::mouseClick(btnReadImage, Qt::LeftButton);
    EXPECT_EQ(card(0).ImageFile, "");
    ASSERT_TRUE(FileDialogSeam::lastRequest().has_value());
    EXPECT_EQ(FileDialogSeam::lastRequest()->title, QStringLiteral("画像を読み込む"));

    FileDialogSeam::setNextAnswer(QStringLiteral("/home/写真/photo.JPG"));
    QTest::mouseClick(btnReadImage, Qt::LeftButton);
    // The chosen path is stored as CP932 bytes, without losing the name typed before; the file
    // does not exist, so Image1 stays hidden.
    EXPECT_EQ(card(0).ImageFile, sj("/home/写真/photo.JPG"));
    EXPECT_EQ(editName->text(), QStringLiteral("typed"));
    EXPECT_FALSE(control<QLabel>(form, "Image1")->isVisible());
}

// The top strip keeps its controls where they stand; the boxes widen and the
// memo takes the height (the growth of the picture and the columns is
// GrowingLayout's).
TEST_F(CardPage, EnlargingTheWindowWidensTheBoxesAndGivesTheMemoTheHeight) {
    TForm1& form = openThreeCards();
    auto* Memo1 = control<QPlainTextEdit>(form, "Memo1");
    auto* editName = control<QLineEdit>(form, "editName");
    auto* pnlNodeCnt = control<QLabel>(form, "pnlNodeCnt");
    auto* gridList = control<QTableView>(form, "gridList");
    const QSize memo = Memo1->size();
    const QSize name = editName->size();
    const QPoint counter = pnlNodeCnt->pos();
    // The window grows by 200 by 150: the memo takes all 150 of the height, boxes widen but keep
    // their height, and the counter stays put.
    form.resize(form.size() + QSize(200, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(Memo1->height(), memo.height() + 150);
    EXPECT_GT(Memo1->width(), memo.width());
    EXPECT_GT(editName->width(), name.width());
    EXPECT_EQ(editName->height(), name.height());
    EXPECT_EQ(pnlNodeCnt->pos(), counter);
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, "TabDisply"));
    const QSize list = gridList->size();
    // On the display tab the list grid grows by exactly the window's growth.
    form.resize(form.size() + QSize(50, 40));
    QCoreApplication::processEvents();
    EXPECT_EQ(gridList->size(), list + QSize(50, 40));
}

} // namespace
