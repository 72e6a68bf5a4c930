#include "WindowFixture.h"

#include "Cp932.h"
#include "FileDialogSeam.h"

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
    form.move(100, 50);
    form.editName->setText(QStringLiteral("編集"));
    QTest::mouseClick(form.btnGoNext, Qt::LeftButton);
    EXPECT_EQ(fromCp932(card(0).Name), QStringLiteral("編集"));
    EXPECT_EQ(form.pnlNodeCnt->text(), QStringLiteral("2 / 3"));
    EXPECT_EQ(form.TrackBar1->value(), 1);
    EXPECT_EQ(form.TrackBar1->maximum(), 2);
    EXPECT_EQ(form.TrackBar1->tickInterval(), 1);

    QTest::mouseClick(form.btnGoNext, Qt::LeftButton);
    form.editName->setText(QStringLiteral("最後"));
    QTest::mouseClick(form.btnGoNext, Qt::LeftButton);
    EXPECT_EQ(fromCp932(card(2).Name), QStringLiteral("最後"));
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("これが最後のカードです"));
    EXPECT_EQ(QPoint(messages[0].x, messages[0].y),
              form.frameGeometry().topLeft() + QPoint(320, 120));
    EXPECT_EQ(form.pnlNodeCnt->text(), QStringLiteral("3 / 3"));
}

TEST_F(CardPage, PreviousOnTheFirstCardSaysSoAndHeadAndTailMove) {
    TForm1& form = openThreeCards();
    QTest::mouseClick(form.btnGoPrev, Qt::LeftButton);
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("これが先頭のカードです"));
    EXPECT_EQ(QPoint(messages[0].x, messages[0].y),
              form.frameGeometry().topLeft() + QPoint(150, 120));

    QTest::mouseClick(form.btnGoTail, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(form.catalogue().currentIndex, 2);
    QTest::mouseClick(form.btnGoHead, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(form.catalogue().currentIndex, 0);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(CardPage, TheTrackBarShowsTheCardAtItsNewPosition) {
    TForm1& form = openThreeCards();
    form.TrackBar1->setFocus();
    QTest::keyClick(form.TrackBar1, Qt::Key_End);
    EXPECT_EQ(form.catalogue().currentIndex, 2);
    EXPECT_EQ(form.editName->text(), QStringLiteral("カード3"));
}

TEST_F(CardPage, ANewCardJoinsTheEndOfAFilteredViewAndIsShown) {
    TForm1& form = openThreeCards();
    form.cmbDisplay->setCurrentIndex(2); // kind A
    emit form.cmbDisplay->activated(2);
    ASSERT_EQ(form.catalogue().dispList.count(), 2);
    QTest::mouseClick(form.btnAddNew, Qt::LeftButton);
    EXPECT_EQ(form.catalogue().dispList.count(), 3);
    EXPECT_EQ(form.pnlNodeCnt->text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(form.editNumber->text(), QStringLiteral("4"));
    EXPECT_EQ(form.cmbKind->currentText(), QString());
    EXPECT_EQ(form.editID->text(), QString());
}

TEST_F(CardPage, ACopyGetsItsOwnSerialAndTheNextNumberOfItsKind) {
    TForm1& form = openThreeCards();
    QTest::mouseClick(form.btnCopyCurrent, Qt::LeftButton);
    ASSERT_EQ(form.catalogue().cardList.count(), 4);
    EXPECT_EQ(form.editName->text(), QStringLiteral("カード1"));
    EXPECT_EQ(form.editNumber->text(), QStringLiteral("4"));
    EXPECT_EQ(form.editID->text(), QStringLiteral("a - 3"));
    EXPECT_EQ(card(3).ID, "");
    QTest::mouseClick(form.btnGoHead, Qt::LeftButton);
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
        for (int answer : c.answers)
            answerNext({answer});
        QTest::mouseClick(form.SpeedButton1, c.button, c.modifiers);
        const auto messages = takeMessages();
        EXPECT_EQ(messages.size(), c.questions);
        if (!messages.empty()) {
            EXPECT_EQ(QPoint(messages[0].x, messages[0].y),
                      form.frameGeometry().topLeft() + QPoint(250, 100));
        }
        EXPECT_EQ(form.catalogue().cardList.count(), c.deleted ? 2 : 3);
        closeWindow();
        window_.reset();
        answers_.clear();
        messages_.clear();
        std::filesystem::remove(folder() + "Vrdel010.vrd");
    }
}

TEST_F(CardPage, DeletingTheLastCardOfTheViewShowsTheNewLast) {
    TForm1& form = openThreeCards();
    QTest::mouseClick(form.btnGoTail, Qt::LeftButton);
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(form.pnlNodeCnt->text(), QStringLiteral("2 / 2"));
    EXPECT_EQ(form.editName->text(), QStringLiteral("カード2"));
}

TEST_F(CardPage, TheDisplaySelectorPutsAKindOnViewAndShowAllBringsEveryCardBack) {
    TForm1& form = openThreeCards();
    form.cmbDisplay->setCurrentIndex(3); // kind B
    emit form.cmbDisplay->activated(3);
    EXPECT_EQ(form.catalogue().dispList.count(), 1);
    EXPECT_EQ(form.editName->text(), QStringLiteral("カード2"));

    form.cmbDisplay->setFocus();
    form.cmbDisplay->lineEdit()->selectAll();
    QTest::keyClicks(form.cmbDisplay->lineEdit(), "Z");
    EXPECT_TRUE(form.catalogue().dispList.empty());
    EXPECT_EQ(form.editName->text(), QStringLiteral("カード2"));

    form.cmbDisplay->setCurrentIndex(0);
    emit form.cmbDisplay->activated(0);
    EXPECT_EQ(form.catalogue().dispList.count(), 3);
    EXPECT_EQ(form.pnlNodeCnt->text(), QStringLiteral("1 / 3"));
}

TEST_F(CardPage, ChangingTheKindPutsAFreshNumberOnlyWhenTheCodeDiffers) {
    TForm1& form = openThreeCards();
    form.cmbKind->setCurrentIndex(1); // B
    emit form.cmbKind->activated(1);
    EXPECT_EQ(form.editID->text(), QStringLiteral("b - 2"));
    form.cmbKind->setCurrentIndex(0); // back to A: code b differs from a
    emit form.cmbKind->activated(0);
    EXPECT_EQ(form.editID->text(), QStringLiteral("a - 3"));
    form.cmbKind->setCurrentIndex(0);
    emit form.cmbKind->activated(0);
    EXPECT_EQ(form.editID->text(), QStringLiteral("a - 3"));
    form.cmbKind->lineEdit()->selectAll();
    QTest::keyClick(form.cmbKind->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(form.editID->text(), QString());
}

TEST_F(CardPage, UntouchedBoxesGiveBackTheirExactBytes) {
    Catalogue stored = threeCards();
    TCard& first = *stored.cardList.item(0);
    first.Name = "\xfa\x4a";        // a duplicate code point of U+2160
    first.Brand = "ab\x82";         // ends in a lone lead byte
    first.Memo = "one\ntwo\rthree"; // breaks become CR LF
    first.Extra3 = "kept";
    writeDefaultFile(stored);
    TForm1& form = open();
    QTest::mouseClick(form.btnGoNext, Qt::LeftButton);
    QTest::mouseClick(form.btnGoPrev, Qt::LeftButton);
    const TCard& card = *form.catalogue().cardList.item(0);
    EXPECT_EQ(card.Name, "\xfa\x4a");
    EXPECT_EQ(card.Brand, "ab\x82");
    EXPECT_EQ(card.Memo, "one\r\ntwo\r\nthree");
    EXPECT_EQ(card.Extra3, "kept");
}

TEST_F(CardPage, LeavingAndEnteringTheCardPageKeepsTheEdits) {
    TForm1& form = openThreeCards();
    form.editPrice->setText(QStringLiteral("1200"));
    form.pgMain->setCurrentIndex(2);
    EXPECT_EQ(card(0).Price, "1200");
    form.editPrice->setText(QStringLiteral("stale"));
    form.pgMain->setCurrentIndex(0);
    EXPECT_EQ(form.editPrice->text(), QStringLiteral("1200"));
}

TEST_F(CardPage, CtrlTabTurnsTheMainPagesFromAnyControl) {
    TForm1& form = openThreeCards();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.pgMain->setCurrentIndex(2);
    form.pgSet->setCurrentIndex(2);
    form.editUser->setFocus();
    QTest::keyClick(form.editUser, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.pgMain->currentIndex(), 0);
    EXPECT_EQ(form.pgSet->currentIndex(), 2);
    form.editName->setFocus();
    QTest::keyClick(form.editName, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.pgMain->currentIndex(), 2);
}

} // namespace

namespace {

TEST_F(CardPage, ThePictureButtonStoresTheChosenPathOrNothingWhenCancelled) {
    TForm1& form = openThreeCards();
    form.editName->setText(QStringLiteral("typed"));
    FileDialogSeam::setNextAnswer(std::nullopt);
    QTest::mouseClick(form.btnReadImage, Qt::LeftButton);
    EXPECT_EQ(card(0).ImageFile, "");
    ASSERT_TRUE(FileDialogSeam::lastRequest().has_value());
    EXPECT_EQ(FileDialogSeam::lastRequest()->title, QStringLiteral("画像を読み込む"));

    FileDialogSeam::setNextAnswer(QStringLiteral("/home/写真/photo.JPG"));
    QTest::mouseClick(form.btnReadImage, Qt::LeftButton);
    EXPECT_EQ(card(0).ImageFile, sj("/home/写真/photo.JPG"));
    EXPECT_EQ(form.editName->text(), QStringLiteral("typed"));
    EXPECT_FALSE(form.Image1->isVisible());
}

TEST_F(CardPage, EnlargingTheWindowGrowsOnlyTheMemoTheListAndTheGrids) {
    TForm1& form = openThreeCards();
    const QSize memo = form.Memo1->size();
    const QSize name = form.editName->size();
    const QPoint counter = form.pnlNodeCnt->pos();
    form.resize(form.size() + QSize(200, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Memo1->size(), memo + QSize(200, 150));
    EXPECT_EQ(form.editName->size(), name);
    EXPECT_EQ(form.pnlNodeCnt->pos(), counter);
    form.pgMain->setCurrentWidget(form.TabDisply);
    const QSize list = form.gridList->size();
    form.resize(form.size() + QSize(50, 40));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.gridList->size(), list + QSize(50, 40));
}

} // namespace
