#include "WindowFixture.h"

#include "CategoryTableModel.h"

#include <QApplication>
#include <QComboBox>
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
    form.cmbSeason->setEditText(QStringLiteral("梅雨"));
    QAbstractItemModel* table = form.gridMainCateg->model();
    table->setData(table->index(2, 0), QStringLiteral("C"));
    table->setData(table->index(0, 2), QStringLiteral("夏"));
    form.editUser->setText(QStringLiteral("新しい利用者"));
    EXPECT_EQ(form.cmbKind->count(), 3) << "lists change only when the settings are applied";

    QTest::mouseClick(form.btnUpdateSetting, Qt::LeftButton);
    EXPECT_EQ(form.cmbKind->count(), 4);
    EXPECT_EQ(form.cmbKind->itemText(2), QStringLiteral("C"));
    EXPECT_EQ(form.cmbSeason->itemText(0), QStringLiteral("夏"));
    EXPECT_EQ(form.cmbSeason->currentText(), QStringLiteral("梅雨"));
    EXPECT_EQ(form.cmbKind->currentIndex(), -1);
    EXPECT_EQ(form.cmbDisplay->count(), 6);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ヴァルデル ver 0.1  使用者 : 新しい利用者"));
}

TEST_F(SettingsAndFocus, ATableCellRefusesWhatShiftJisCannotHold) {
    TForm1& form = openThreeCards();
    QAbstractItemModel* table = form.gridExpCateg->model();
    EXPECT_FALSE(table->setData(table->index(0, 0), QStringLiteral("😀")));
    EXPECT_TRUE(table->setData(table->index(0, 0), QStringLiteral("購入")));
    EXPECT_EQ(form.catalogue().expTable.cell(0, 1), sj("購入"));
}

TEST_F(SettingsAndFocus, TheTabKeyWalksTheCardPageInItsOrder) {
    TForm1& form = openThreeCards();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QWidget* expected[] = {
        form.btnReadImage,   form.TrackBar1,   form.btnAddNew, form.btnCopyCurrent,
        form.cmbDisplay,     form.cmbKind,     form.editName,  form.cmbRank,
        form.cmbSeason,      form.cmbStorage,  form.cmbStatus, form.cmbObtain,
        form.cmbBrand,       form.cmbMaterial, form.editID,    form.editPrice,
        form.editCleaning,   form.cmbCteg1,    form.cmbCteg2,  form.editNumber,
        form.editObtainDate, form.cmbColor,    form.Memo1};
    form.btnReadImage->setFocus();
    for (const QWidget* control : expected) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QWidget* owner =
            qobject_cast<QComboBox*>(focused->parentWidget()) ? focused->parentWidget() : focused;
        EXPECT_EQ(owner, control) << control->accessibleName().toStdString();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

} // namespace
