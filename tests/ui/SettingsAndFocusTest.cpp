/*
 * Tests two parts of the main window: applying the settings page, and the Tab order on the card
 * page. Both open three cards through WindowFixture's openThreeCards. The first test edits the
 * category tables and the user field, then checks the choice lists and the caption before and
 * after btnUpdateSetting. The second walks focus with Tab keys and compares each stop with an
 * expected list.
 */
#include "tests/ui/WindowFixture.h"

#include "ui/settingspage/CategoryTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

using SettingsAndFocus = WindowFixture;

TEST_F(SettingsAndFocus, ApplyingTheSettingsRefreshesChoiceListsAndCaptionButKeepsShownTexts) {
    TForm1& form = openThreeCards();
    auto* cmbSeason = control<QComboBox>(form, "cmbSeason");
    auto* cmbKind = control<QComboBox>(form, "cmbKind");
    // This typed text is not in any list, yet it must survive the lists being rebuilt.
    cmbSeason->setEditText(QStringLiteral("梅雨"));
    QAbstractItemModel* table = control<QTableView>(form, "gridMainCateg")->model();
    // Row 2, column 0 of the main table feeds the kind list: after applying, C is kind item 2 and
    // the count grows from 3 to 4.
    table->setData(table->index(2, 0), QStringLiteral("C"));
    // Row 0, column 2 becomes the first season choice.
    table->setData(table->index(0, 2), QStringLiteral("夏"));
    control<QLineEdit>(form, "editUser")->setText(QStringLiteral("新しい利用者"));
    EXPECT_EQ(cmbKind->count(), 3) << "lists change only when the settings are applied";

    QTest::mouseClick(control<QPushButton>(form, "btnUpdateSetting"), Qt::LeftButton);
    EXPECT_EQ(cmbKind->count(), 4);
    EXPECT_EQ(cmbKind->itemText(2), QStringLiteral("C"));
    EXPECT_EQ(cmbSeason->itemText(0), QStringLiteral("夏"));
    EXPECT_EQ(cmbSeason->currentText(), QStringLiteral("梅雨"));
    // Rebuilding the kind list leaves no kind chosen, index -1, while the season keeps its typed
    // text.
    EXPECT_EQ(cmbKind->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(form, "cmbDisplay")->count(), 6);
    // The caption takes the new user name, and the trailing star marks changes not yet saved.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ヴァルデル ver 0.1  使用者 : 新しい利用者 *"))
        << "the caption marks the changes no save has written yet";
}

TEST_F(SettingsAndFocus, ATableCellRefusesWhatShiftJisCannotHold) {
    TForm1& form = openThreeCards();
    QAbstractItemModel* table = control<QTableView>(form, "gridExpCateg")->model();
    // The emoji is refused by setData returning false.
    EXPECT_FALSE(table->setData(table->index(0, 0), QStringLiteral("😀")));
    EXPECT_TRUE(table->setData(table->index(0, 0), QStringLiteral("購入")));
    // The text typed in model column 0 is stored in column 1 of the catalogue's expTable.
    EXPECT_EQ(form.catalogue().expTable.cell(0, 1), sj("購入"));
}

TEST_F(SettingsAndFocus, TheTabKeyWalksTheCardPageInItsOrder) {
    TForm1& form = openThreeCards();
    auto* btnReadImage = control<QPushButton>(form, "btnReadImage");
    // The window is made active and awaited, because key focus and Tab moves act only in the
    // active window.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QWidget* expected[] = {btnReadImage,
                                 control<QLabel>(form, "Panel3"),
                                 control<QSlider>(form, "TrackBar1"),
                                 control<QPushButton>(form, "btnAddNew"),
                                 control<QPushButton>(form, "btnCopyCurrent"),
                                 control<QComboBox>(form, "cmbDisplay"),
                                 control<QComboBox>(form, "cmbKind"),
                                 control<QLineEdit>(form, "editName"),
                                 control<QComboBox>(form, "cmbRank"),
                                 control<QComboBox>(form, "cmbSeason"),
                                 control<QComboBox>(form, "cmbStorage"),
                                 control<QComboBox>(form, "cmbStatus"),
                                 control<QComboBox>(form, "cmbObtain"),
                                 control<QComboBox>(form, "cmbBrand"),
                                 control<QComboBox>(form, "cmbMaterial"),
                                 control<QLineEdit>(form, "editID"),
                                 control<QLineEdit>(form, "editPrice"),
                                 control<QLineEdit>(form, "editCleaning"),
                                 control<QComboBox>(form, "cmbCteg1"),
                                 control<QComboBox>(form, "cmbCteg2"),
                                 control<QLineEdit>(form, "editNumber"),
                                 control<QLineEdit>(form, "editObtainDate"),
                                 control<QComboBox>(form, "cmbColor"),
                                 control<QPlainTextEdit>(form, "Memo1")};
    // The list begins with btnReadImage itself, so the first pass checks the starting focus before
    // any Tab is sent.
    btnReadImage->setFocus();
    for (const QWidget* control : expected) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // An editable combo box hands its focus to an inner child, so the focused widget's parent
        // combo is compared instead.
        const QWidget* owner =
            qobject_cast<QComboBox*>(focused->parentWidget()) ? focused->parentWidget() : focused;
        EXPECT_EQ(owner, control) << control->accessibleName().toStdString();
        // Tab is sent to whichever widget holds focus, just as a real key press would reach it.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

} // namespace
