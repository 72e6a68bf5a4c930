/*
 * Edits runs of cells in a category table: a run's row becomes tab-ended text, text is split back
 * into cells, and a run is inserted or deleted within its own columns by shifting the rows below
 * it.
 */
#include "core/CategoryRows.h"

#include "core/IdNumbers.h"

#include <algorithm>
#include <utility>

namespace {
constexpr char tab = '\t';
}

std::string runText(const CategoryTable& table, const CellRun& run) {
    std::string text;
    // Every cell, the last one too, gets a trailing tab: cells a and b give "a\tb\t".
    for (int column = run.left; column <= run.right; ++column) {
        text += table.cell(column, run.top);
        text += tab;
    }
    return text;
}

std::vector<std::string> landingPieces(const std::string& text, int left, int columnCount) {
    std::vector<std::string> pieces;
    const int room = columnCount - left;
    std::string piece;
    for (const char byte : text) {
        // Pieces stop at the room right of left; text after the last tab is never pushed, so
        // "a\tb" gives only "a".
        if (static_cast<int>(pieces.size()) >= room)
            break;
        if (byte == tab)
            pieces.push_back(std::exchange(piece, {}));
        else
            piece += byte;
    }
    return pieces;
}

void writePieces(CategoryTable& table, int left, int top, const std::vector<std::string>& pieces) {
    int column = left;
    for (const std::string& piece : pieces)
        table.setCell(column++, top, piece);
}

void insertCellRun(CategoryTable& table, const CellRun& run) {
    // Row 0 and rows outside the table are left as they are.
    if (run.top <= 0 || run.top >= table.rowCount())
        return;
    // When the last row is in use, a row is added so the shift drops no entry.
    if (lastUsedRow(table) + 1 == table.rowCount())
        table.setRowCount(table.rowCount() + 1);
    // Shifting from the bottom up reads each cell before it is overwritten.
    for (int row = table.rowCount() - 1; row > run.top; --row)
        for (int column = run.left; column <= run.right; ++column)
            table.setCell(column, row, table.cell(column, row - 1));
    for (int column = run.left; column <= run.right; ++column)
        table.setCell(column, run.top, {});
}

void deleteCellRun(CategoryTable& table, const CellRun& run) {
    if (run.top <= 0 || run.top >= table.rowCount())
        return;
    const int lastRow = table.rowCount() - 1;
    // Shifting from the top down; the last row is then emptied.
    for (int row = run.top; row < lastRow; ++row)
        for (int column = run.left; column <= run.right; ++column)
            table.setCell(column, row, table.cell(column, row + 1));
    for (int column = run.left; column <= run.right; ++column)
        table.setCell(column, lastRow, {});
}

CellRun withKindAndCode(const CellRun& run) {
    // A run that does not overlap the columns from kindColumn to codeColumn is returned as it is;
    // one that does is widened to cover both.
    if (run.left > codeColumn || run.right < kindColumn)
        return run;
    return {std::min(run.left, kindColumn), run.top, std::max(run.right, codeColumn)};
}
