/*
 * Checks the card page of a window opened with empty tables. A hint sends the user to the
 * settings, and a button opens the settings tab. Both are shown until the tables are applied or a
 * card appears. The button must work by click, by Tab and Space, and by its Alt access key, and
 * each way is checked by waiting for the tab widget's current page to change.
 */
#include "tests/ui/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

const QString noCardText =
    QStringLiteral("カードがありません。「新規データ」を押すと、新しいカードを作れます。");

using FirstStart = WindowFixture;

QWidget* cardPage(TForm1& form) {
    return control<QWidget>(form, "TabInput");
}

// isVisibleTo checks visibility relative to the card page, so the result holds whichever tab is
// current.
bool showsOnCardPage(TForm1& form, const char* name) {
    return control<QWidget>(form, name)->isVisibleTo(cardPage(form));
}

TEST_F(FirstStart, WithEmptyTablesTheHintSendsTheUserToTheSettingsFirst) {
    TForm1& form = open();
    auto* hint = control<QLabel>(form, "noCardHint");
    auto* button = control<QPushButton>(form, "btnOpenSettings");
    EXPECT_TRUE(showsOnCardPage(form, "noCardHint"));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("「設定」")));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("カテゴリ表")));
    // heightForWidth gives the height the wrapped text needs at the label's width, so a shorter
    // label would cut off lines.
    EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << "the hint shows every line";
    EXPECT_TRUE(showsOnCardPage(form, "btnOpenSettings"));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->accessibleName().isEmpty());
    // Only the TabFocus bit is tested, so both TabFocus and StrongFocus pass.
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    EXPECT_GT(button->y(), hint->geometry().bottom()) << "the button stands below the hint";
    EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry()))
        << "the button stands inside its strip";
}

// Each way the user may take the button ends on the settings page, through
// the page change the tabs make, so the card page is left as by a tab.
struct ButtonWay {
    const char* name;
    void (*take)(TForm1&, QPushButton*);
};

const ButtonWay buttonWays[] = {
    {"Click", [](TForm1&, QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }},
    {"TabToItThenSpace",
     [](TForm1& form, QPushButton* button) {
         control<QWidget>(form, "btnReadImage")->setFocus();
         // Starts on btnReadImage and presses Tab at most four times, stopping as soon as the
         // button has focus.
         for (int presses = 0; presses < 4 && QApplication::focusWidget() != button; ++presses)
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         ASSERT_EQ(QApplication::focusWidget(), button) << "Tab reaches the button";
         QTest::keyClick(button, Qt::Key_Space);
     }},
    {"AccessKeyAltG",
     [](TForm1& form, QPushButton*) {
         auto* elsewhere = control<QWidget>(form, "btnReadImage");
         elsewhere->setFocus();
         // Alt+G is sent to another widget, so the button is reached only through its access key.
         QTest::keyClick(elsewhere, Qt::Key_G, Qt::AltModifier);
     }},
};

class FirstStartButton : public WindowFixture, public ::testing::WithParamInterface<ButtonWay> {};

TEST_P(FirstStartButton, OpensTheSettingsPage) {
    TForm1& form = open();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    GetParam().take(form, control<QPushButton>(form, "btnOpenSettings"));
    // An access key presses the button as a click shows it, a moment later.
    auto* pgMain = control<QTabWidget>(form, "pgMain");
    QWidget* settings = control<QWidget>(form, "TabSetting");
    // Waits up to 2000 ms because the press may arrive after the key event returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pgMain->currentWidget() == settings; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(EachWay, FirstStartButton, ::testing::ValuesIn(buttonWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstStart, OnceTheTablesAreAppliedTheHintIsTheUsualOneWithoutTheButton) {
    TForm1& form = open();
    QAbstractItemModel* table = control<QTableView>(form, "gridExpCateg")->model();
    // Writing straight into the model changes the table without applying it.
    table->setData(table->index(1, 1), QStringLiteral("ブランドA"));
    EXPECT_TRUE(showsOnCardPage(form, "btnOpenSettings")) << "not applied yet";

    // Applying the settings is what switches the hint to the usual text and hides the button.
    control<QPushButton>(form, "btnUpdateSetting")->click();
    EXPECT_EQ(control<QLabel>(form, "noCardHint")->text(), noCardText);
    EXPECT_TRUE(showsOnCardPage(form, "noCardHint"));
    EXPECT_FALSE(showsOnCardPage(form, "btnOpenSettings"));
}

TEST_F(FirstStart, ACardShownHidesTheHintAndTheButton) {
    TForm1& form = open();
    QTest::mouseClick(control<QPushButton>(form, "btnAddNew"), Qt::LeftButton);
    EXPECT_FALSE(showsOnCardPage(form, "noCardHint"));
    EXPECT_FALSE(showsOnCardPage(form, "btnOpenSettings"));
}

TEST_F(FirstStart, ACatalogueWithTablesAndNoCardShowsTheUsualHint) {
    TForm1& form = openThreeCards();
    // Each Control-click deletes one card. The assertion after the loop needs all three to be
    // gone.
    for (int deleted = 0; deleted < 3; ++deleted)
        QTest::mouseClick(control<QWidget>(form, "SpeedButton1"), Qt::LeftButton,
                          Qt::ControlModifier);
    ASSERT_TRUE(form.catalogue().cardList.empty());
    EXPECT_EQ(control<QLabel>(form, "noCardHint")->text(), noCardText);
    EXPECT_FALSE(showsOnCardPage(form, "btnOpenSettings"));
}

} // namespace
