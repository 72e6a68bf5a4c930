/*
 * Drives the settings page by keyboard alone and checks where focus and the grid's current cell
 * land. It covers first entry, Tab and Shift+Tab between the apply button, the main category
 * grid's cells and the inner tab bar, a cell being edited, the apply button's Alt+U, and the menu
 * key or Shift+F10. The fixture looks controls up by object name in window_, and press sends each
 * key to whichever widget holds focus. MenuKey runs one test once per key in its table.
 */
#include "tests/ui/ClipboardFixture.h"

#include "ui/settingspage/CategoryGridRows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// The settings page from the keyboard alone.
namespace {

class SettingsPageKeys : public ClipboardFixture {
protected:
    QTableView* mainGrid() { return control<QTableView>(*window_, "gridMainCateg"); }
    QPushButton* applyButton() { return control<QPushButton>(*window_, "btnUpdateSetting"); }
    QTabBar* innerTabs() { return control<QTabWidget>(*window_, "pgSet")->tabBar(); }
    // Rows here count in the grid's model, while tableCell takes the column first and counts rows
    // one further down: cell(0, 0) is read back as tableCell column 0, row 1, and cell(1, 0), the
    // kind B, as column 0, row 2.
    QModelIndex cell(int row, int column) { return mainGrid()->model()->index(row, column); }
    QModelIndex lastCell() {
        const QAbstractItemModel* model = mainGrid()->model();
        return model->index(model->rowCount() - 1, model->columnCount() - 1);
    }
    // Keys go to the focus widget rather than the grid so that, once typing has opened a cell's
    // line editor, Tab and Return reach that editor as a user's keys would.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

TEST_F(SettingsPageKeys, TheFirstVisitOpensOnTheMainTablesFirstCell) {
    openActive();
    control<QTabWidget>(*window_, "pgMain")->setCurrentIndex(2);
    EXPECT_EQ(control<QTabWidget>(*window_, "pgSet")->currentWidget(), mainGrid()->parentWidget());
    EXPECT_EQ(QApplication::focusWidget(), mainGrid());
    EXPECT_EQ(mainGrid()->currentIndex(), cell(0, 0));
}

TEST_F(SettingsPageKeys, WithoutADataFileTheSettingsPageOpensOnTheMainTable) {
    open();
    window_->activateWindow();
    // QApplication::focusWidget, which receives the key below, is set only once the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // Ctrl+Shift+Tab goes to the previous main page; the test expects it to land on the settings
    // page with focus on the grid's first cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), mainGrid());
    EXPECT_EQ(mainGrid()->currentIndex(), cell(0, 0));
    // A printable key on the grid opens an editor on the current cell holding that character, and
    // Return then commits it.
    QTest::keyClicks(mainGrid(), QStringLiteral("T"));
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "editing";
    press(Qt::Key_Return);
    QCoreApplication::processEvents(); // the cell takes an entry once its key is handled
    EXPECT_EQ(tableCell("gridMainCateg", 0, 1), "T") << "typing fills the first kind";
}

TEST_F(SettingsPageKeys, TabWalksTheButtonThenTheCellsThenTheTabsAndShiftTabBack) {
    openActive();
    showGrid("gridMainCateg");
    applyButton()->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), mainGrid());
    mainGrid()->setCurrentIndex(cell(0, 0));
    press(Qt::Key_Tab);
    EXPECT_EQ(mainGrid()->currentIndex(), cell(0, 1)) << "inside the grid Tab goes cell to cell";
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(mainGrid()->currentIndex(), cell(0, 0));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), applyButton()) << "Shift+Tab leaves at the first cell";

    mainGrid()->setFocus();
    mainGrid()->setCurrentIndex(lastCell());
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), innerTabs()) << "Tab leaves at the last cell";
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), mainGrid());
    EXPECT_EQ(mainGrid()->currentIndex(), lastCell());
}

TEST_F(SettingsPageKeys, TabInACellBeingEditedKeepsTheTextAndLeavesAtTheLastCell) {
    openActive();
    showGrid("gridMainCateg");
    mainGrid()->setFocus();
    mainGrid()->setCurrentIndex(lastCell());
    QTest::keyClicks(mainGrid(), QStringLiteral("Z"));
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), innerTabs());
    const int lastRow = window_->catalogue().mainTable.rowCount() - 1;
    EXPECT_EQ(tableCell("gridMainCateg", 5, lastRow), "Z");

    mainGrid()->setFocus();
    mainGrid()->setCurrentIndex(cell(0, 0));
    QTest::keyClicks(mainGrid(), QStringLiteral("Y"));
    // Shift+Tab from an editor open on the first cell both commits Y to the table and leaves for
    // the apply button.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), applyButton());
    EXPECT_EQ(tableCell("gridMainCateg", 0, 1), "Y");
}

TEST_F(SettingsPageKeys, TheApplyButtonHasAnAccessKey) {
    openActive();
    showGrid("gridMainCateg");
    // Column 0, row 3 of the table is view row 2; applying turns the new name C into one more
    // entry of cmbKind, expected at index 2.
    setTableCell("gridMainCateg", 0, 3, QStringLiteral("C"));
    auto* cmbKind = control<QComboBox>(*window_, "cmbKind");
    const int kinds = cmbKind->count();
    EXPECT_EQ(applyButton()->text(), QStringLiteral("設定を更新する(&U)"));
    press(Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(cmbKind->count(), kinds + 1); // the button shows its press a moment first
    EXPECT_EQ(cmbKind->itemText(2), QStringLiteral("C"));
}

struct MenuKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class MenuKey : public SettingsPageKeys, public testing::WithParamInterface<MenuKeyCase> {};

TEST_P(MenuKey, OpensThePopupBelowTheCurrentCellAndTheDeleteQuestionThere) {
    openActive();
    showGrid("gridMainCateg");
    mainGrid()->setFocus();
    // The selection spans several cells before the key, so the check below shows that opening the
    // menu narrows it to the current cell.
    selectCells("gridMainCateg", 0, 1, 2, 2);
    mainGrid()->setCurrentIndex(cell(1, 0)); // the kind B
    auto* popup = control<QMenu>(*window_, "PopupMenu1");
    press(GetParam().key, GetParam().modifiers);
    ASSERT_TRUE(popup->isVisible());
    const QPoint below =
        mainGrid()->viewport()->mapToGlobal(mainGrid()->visualRect(cell(1, 0)).bottomLeft());
    EXPECT_EQ(popup->pos(), below);
    EXPECT_EQ(selectedRun(mainGrid()), (CellRun{0, 2, 0})) << "the current cell alone";

    // No is queued for the delete question, so the row of kind B stays, and the question is
    // expected at the same point as the popup.
    answerNext({mrNo});
    control<QAction>(*window_, "popLineDelete")->trigger();
    popup->hide();
    const std::vector<MessageRequest> boxes = takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(QPoint(boxes[0].x, boxes[0].y), below);
    EXPECT_EQ(tableCell("gridMainCateg", 0, 2), "B");
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuKey,
                         testing::Values(MenuKeyCase{"MenuKey", Qt::Key_Menu, Qt::NoModifier},
                                         MenuKeyCase{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier}),
                         [](const auto& info) { return info.param.name; });

} // namespace
