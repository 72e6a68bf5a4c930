#pragma once

#include "tests/ui/WindowFixture.h"

#include <QModelIndex>
#include <QString>

#include <string>

class QTableView;

// The window with an empty clipboard, and ways to reach the category tables'
// cells by table row (row 0 the headings).
class ClipboardFixture : public WindowFixture {
protected:
    void SetUp() override;

    // The three-card catalogue, in an active window.
    TForm1& openActive();
    // Shows the settings page and the grid's own tab.
    QTableView* showGrid(const char* name);
    QModelIndex cellIndex(const char* grid, int column, int row);
    std::string tableCell(const char* grid, int column, int row);
    void setTableCell(const char* grid, int column, int row, const QString& text);
    // Selects the cells from (left, top) to (right, bottom) as the user's
    // mouse or keys would.
    void selectCells(const char* grid, int left, int top, int right, int bottom);
};

void setClipboardText(const QString& text);
QString clipboardText();
