/*
 * Stores the table as one row-major vector of texts, as wide as the column count, and checks every
 * read and write against the counts, so a read outside gives a shared empty text and a write
 * outside does nothing. Resizing builds a new vector and moves the overlapping top-left block into
 * it. The free functions reach cells only through cell, so they need no bounds checks of their
 * own.
 */
#include "core/CategoryTable.h"

#include <algorithm>

namespace {
// Returned by reference for every cell outside the counts, so it must outlive each caller holding
// that reference.
const std::string emptyText;
}

CategoryTable::CategoryTable()
    : rowCount_(initialRowCount), columnCount_(initialColumnCount),
      cells_(static_cast<std::size_t>(initialRowCount * initialColumnCount)) {}

void CategoryTable::setRowCount(int rows) {
    // Negative counts become 0, and resize then makes an empty cell vector.
    resize(columnCount_, std::max(rows, 0));
}

void CategoryTable::setColumnCount(int columns) {
    resize(std::max(columns, 0), rowCount_);
}

void CategoryTable::resize(int columns, int rows) {
    if (columns == columnCount_ && rows == rowCount_)
        return;
    // Example: 6 columns by 5 rows cut to 4 columns keeps cells (0..3, 0..4); the target index
    // uses the new width and the source index the old one.
    std::vector<std::string> cells(static_cast<std::size_t>(columns) * rows);
    const int keptColumns = std::min(columns, columnCount_);
    const int keptRows = std::min(rows, rowCount_);
    for (int r = 0; r < keptRows; ++r)
        for (int c = 0; c < keptColumns; ++c)
            cells[static_cast<std::size_t>(r) * columns + c] =
                std::move(cells_[static_cast<std::size_t>(r) * columnCount_ + c]);
    cells_ = std::move(cells);
    columnCount_ = columns;
    rowCount_ = rows;
}

const std::string& CategoryTable::cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= columnCount_ || row >= rowCount_)
        return emptyText;
    return cells_[static_cast<std::size_t>(row) * columnCount_ + column];
}

void CategoryTable::setCell(int column, int row, std::string text) {
    if (column < 0 || row < 0 || column >= columnCount_ || row >= rowCount_)
        return;
    cells_[static_cast<std::size_t>(row) * columnCount_ + column] = std::move(text);
}

int lastUsedRow(const CategoryTable& table) {
    // Without columns no row can hold text; counting every row as used would
    // let the table grow at each save.
    if (table.columnCount() == 0)
        return 0;
    for (int r = table.rowCount() - 1; r >= 0; --r)
        for (int c = 0; c < table.columnCount(); ++c)
            if (!table.cell(c, r).empty())
                return r;
    return table.rowCount() - 1;
}

bool holdsNoEntries(const CategoryTable& table) {
    for (int r = 1; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            if (!table.cell(c, r).empty())
                return false;
    return true;
}

int findRowByText(const std::string& text, const CategoryTable& table, int column) {
    for (int r = 0; r < table.rowCount(); ++r)
        if (table.cell(column, r) == text)
            return r;
    // A return of 0 looks the same for a match in the heading row and for no match at all.
    return 0;
}

std::vector<std::string> columnChoices(const CategoryTable& table, int column) {
    std::vector<std::string> choices;
    // Ends only at an empty cell; reads past rowCount or outside the columns give empty text, so
    // the loop stops by one row past the last at the latest.
    for (int r = 1;; ++r) {
        const std::string& text = table.cell(column, r);
        choices.push_back(text);
        if (text.empty())
            return choices;
    }
}
