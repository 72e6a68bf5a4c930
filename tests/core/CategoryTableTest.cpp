/*
 * Checks a grid of text cells and the functions that read it: lastUsedRow, findRowByText and
 * columnChoices. Writes outside the row and column counts are dropped and read back as empty. Row
 * 0 holds the headings that writeHeadings fills.
 */
#include "core/CategoryTable.h"
#include "core/Headings.h"

#include <gtest/gtest.h>

namespace {

struct CellText {
    int column;
    int row;
    const char* text;
};

// The row count is set before the cells, since a default table has five rows and would drop a cell
// written at row 9.
CategoryTable tableWith(std::initializer_list<CellText> cells, int rows = 10) {
    CategoryTable table;
    table.setRowCount(rows);
    for (const auto& cell : cells)
        table.setCell(cell.column, cell.row, cell.text);
    return table;
}

TEST(CategoryTable, StartsWithFiveRowsSixColumnsAndReadsEmptyOutsideItsCounts) {
    CategoryTable table;
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.columnCount(), 6);
    table.setCell(6, 1, "outside");
    table.setCell(0, 5, "outside");
    EXPECT_EQ(table.cell(6, 1), "");
    EXPECT_EQ(table.cell(0, 5), "");
    EXPECT_EQ(table.cell(-1, 0), "");
}

TEST(CategoryTable, ResizingKeepsTheCellsThatStillFit) {
    CategoryTable table = tableWith({{0, 1, "a"}, {5, 4, "b"}, {2, 9, "c"}});
    table.setRowCount(20);
    table.setColumnCount(3);
    EXPECT_EQ(table.cell(0, 1), "a");
    EXPECT_EQ(table.cell(2, 9), "c");
    // The cell at column 5 was dropped at three columns, so widening again gives an empty cell,
    // not "b".
    table.setColumnCount(6);
    EXPECT_EQ(table.cell(5, 4), "");
}

TEST(LastUsedRow, CountsEveryColumnAndEveryRowIncludingHeadings) {
    CategoryTable headingsOnly;
    writeHeadings(headingsOnly, headings::mainTable);
    EXPECT_EQ(lastUsedRow(headingsOnly), 0);

    CategoryTable row7 = tableWith({{5, 7, "x"}});
    writeHeadings(row7, headings::mainTable);
    EXPECT_EQ(lastUsedRow(row7), 7);

    // With neither headings nor cells, 12 rows give 11, the last row of the count.
    EXPECT_EQ(lastUsedRow(tableWith({}, 12)), 11);

    CategoryTable noColumns = tableWith({}, 24);
    noColumns.setColumnCount(0);
    EXPECT_EQ(lastUsedRow(noColumns), 0) << "a table without columns holds no row";
}

TEST(FindRowByText, GivesTheFirstMatchingRowOrZero) {
    CategoryTable table = tableWith({{1, 3, "x"}, {1, 6, "x"}, {2, 4, "x"}});
    writeHeadings(table, headings::mainTable);
    // Row 3 wins over row 6, and the "x" in column 2 is not read. 0 means no match, and neither
    // heading text nor a different case matches.
    EXPECT_EQ(findRowByText("x", table, 1), 3);
    EXPECT_EQ(findRowByText("absent", table, 1), 0);
    EXPECT_EQ(findRowByText(std::string(headings::mainTable[1]), table, 1), 0);
    EXPECT_EQ(findRowByText("X", table, 1), 0);
}

TEST(ColumnChoices, RunDownToAndIncludingTheFirstEmptyCell) {
    using Choices = std::vector<std::string>;
    // The run stops at row 3, the first empty cell, and keeps it, so "D" at row 4 is never
    // reached.
    EXPECT_EQ(columnChoices(tableWith({{0, 1, "A"}, {0, 2, "B"}, {0, 4, "D"}}), 0),
              (Choices{"A", "B", ""}));
    EXPECT_EQ(columnChoices(tableWith({{0, 2, "B"}}), 0), (Choices{""}));
    // Running out of rows also ends the list with an empty choice.
    EXPECT_EQ(columnChoices(tableWith({{3, 1, "A"}, {3, 2, "B"}}, 3), 3), (Choices{"A", "B", ""}));
    EXPECT_EQ(columnChoices(tableWith({{0, 1, "A"}}), 9), (Choices{""}));
}

} // namespace
