/*
 * Gives clipboard tests a window that starts with an empty system clipboard, plus helpers that
 * reach the settings page's category grids by table row, where row 0 is the headings. cellIndex
 * shifts a table row down by one to get a model row, and setTableCell writes through the view's
 * model at that index. tableCell reads the model's own table by the unshifted row.
 */
#include "tests/ui/ClipboardFixture.h"

#include "ui/settingspage/CategoryTableModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

void ClipboardFixture::SetUp() {
    WindowFixture::SetUp();
    // Cleared after the base setup, so no test reads text that an earlier one left behind.
    QGuiApplication::clipboard()->clear();
}

TForm1& ClipboardFixture::openActive() {
    TForm1& form = openThreeCards();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
}

QTableView* ClipboardFixture::showGrid(const char* name) {
    control<QTabWidget>(*window_, "pgMain")
        ->setCurrentWidget(control<QWidget>(*window_, "TabSetting"));
    auto* grid = control<QTableView>(*window_, name);
    control<QTabWidget>(*window_, "pgSet")->setCurrentWidget(grid->parentWidget());
    return grid;
}

QModelIndex ClipboardFixture::cellIndex(const char* grid, int column, int row) {
    // Table row 3 becomes model row 2, because the model has no headings row.
    return control<QTableView>(*window_, grid)->model()->index(row - 1, column);
}

std::string ClipboardFixture::tableCell(const char* grid, int column, int row) {
    auto* model = qobject_cast<CategoryTableModel*>(control<QTableView>(*window_, grid)->model());
    return model->table().cell(column, row);
}

void ClipboardFixture::setTableCell(const char* grid, int column, int row, const QString& text) {
    const QModelIndex cell = cellIndex(grid, column, row);
    EXPECT_TRUE(control<QTableView>(*window_, grid)->model()->setData(cell, text));
}

void ClipboardFixture::selectCells(const char* grid, int left, int top, int right, int bottom) {
    auto* view = control<QTableView>(*window_, grid);
    // Setting the current index with ClearAndSelect first drops any earlier selection; the
    // rectangle is then added to the selection.
    view->selectionModel()->setCurrentIndex(cellIndex(grid, left, top),
                                            QItemSelectionModel::ClearAndSelect);
    view->selectionModel()->select(
        QItemSelection(cellIndex(grid, left, top), cellIndex(grid, right, bottom)),
        QItemSelectionModel::Select);
}

void setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}
