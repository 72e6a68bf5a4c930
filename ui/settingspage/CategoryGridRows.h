#pragma once

#include "core/CategoryRows.h"

#include <QPoint>

#include <optional>
#include <string>

class QTableView;

// The row routines of the category grids. Rows are the table's: row 0 is the
// grid's heading row, which the grid itself never selects but the tables'
// popup may.

// Lets a grid keep a selection on its heading row until the user moves the
// selection again.
void trackHeadingSelection(QTableView* grid);

// The selection's left column, top row and right column; nothing when no
// cell is selected.
std::optional<CellRun> selectedRun(const QTableView* grid);

// The cell (column, row) at a point of the grid, heading row included;
// nothing outside every cell.
std::optional<QPoint> cellAtPoint(const QTableView* grid, QPoint at);

void selectGridCell(QTableView* grid, int column, int row);

// The selection's top row from its left to its right column, as row text.
std::string rowToText(const QTableView* grid);

// Splits row text into the selection's top row from its left column on. A
// piece too long for a table cell refuses the whole text.
void textToRow(QTableView* grid, const std::string& text);

// The cells insert and delete move for the selection: the selection's run,
// widened in the main table to keep a kind with its code.
std::optional<CellRun> entryRun(const QTableView* grid);

void insertGridRow(QTableView* grid);
void deleteGridRow(QTableView* grid);

// The selection's top-left cell and the clipboard: copy (0), paste (1) or
// cut (2). The heading row is copied but never written.
void cellClipboard(QTableView* grid, int mode);
