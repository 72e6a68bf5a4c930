#pragma once

#include <string>
#include <vector>

// A category table: texts addressed as cell (column, row), both from 0.
// Row 0 holds the headings. A cell outside the counts reads as empty.
class CategoryTable {
public:
    static constexpr int initialRowCount = 5;
    static constexpr int initialColumnCount = 6;

    CategoryTable();

    int rowCount() const { return rowCount_; }
    int columnCount() const { return columnCount_; }
    void setRowCount(int rows);
    void setColumnCount(int columns);

    const std::string& cell(int column, int row) const;
    // Writing outside the counts is ignored.
    void setCell(int column, int row, std::string text);

    bool operator==(const CategoryTable&) const = default;

private:
    void resize(int columns, int rows);

    int rowCount_;
    int columnCount_;
    std::vector<std::string> cells_; // row-major
};

// Index of the last row holding any text; rowCount - 1 when no cell holds
// text, but 0 for a table without columns.
int lastUsedRow(const CategoryTable& table);

// True while no cell below the heading row holds text, as on a first start.
bool holdsNoEntries(const CategoryTable& table);

// First row (from 0) whose cell in the column equals the text, or 0.
int findRowByText(const std::string& text, const CategoryTable& table, int column);

// The column's values from row 1 down to and including its first empty cell.
std::vector<std::string> columnChoices(const CategoryTable& table, int column);
