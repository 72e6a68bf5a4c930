/*
 * Tests the cell-run commands of a six-column category table whose row 0 holds headings. Inserting
 * and deleting a run shifts only its columns down or up. withKindAndCode widens runs over the
 * first two columns, runText joins cells with closing tabs, and landingPieces and writePieces turn
 * such text back into cells. Tables are built from and read back into row vectors so each case
 * compares the whole table; a CellRun is written as left column, row, right column.
 */
#include "core/CategoryRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A table of six columns whose rows are given from row 0, the headings.
CategoryTable tableOf(const Rows& rows) {
    // The row count is set before filling because cells are written by position; the column count
    // stays the table's own.
    CategoryTable table;
    table.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column)
            table.setCell(column, row, rows[row][column]);
    return table;
}

// Reads every cell of every row, so empty cells and any added rows are part of the comparison.
Rows rowsOf(const CategoryTable& table) {
    Rows rows(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            rows[row].push_back(table.cell(column, row));
    return rows;
}

// Only column 5 of the last row holds text, which is enough to count that row as in use.
const Rows lastRowInUse = {
    {"h0", "h1", "h2", "h3", "h4", "h5"}, {"a1", "b1", "c1", "d1", "e1", "f1"},
    {"a2", "b2", "c2", "d2", "e2", "f2"}, {"a3", "b3", "c3", "d3", "e3", "f3"},
    {"", "", "", "", "", "f4"},
};

// The last row is wholly empty, and column 2 reaches lower than the others.
const Rows lastRowEmpty = {
    {"h0", "h1", "h2", "h3", "h4", "h5"},
    {"a1", "b1", "c1", "", "", ""},
    {"", "", "c2", "", "", ""},
    {"", "", "", "", "", ""},
};

using RunCommand = void (*)(CategoryTable&, const CellRun&);

struct RunCase {
    const char* name;
    RunCommand command;
    Rows before;
    CellRun run;
    Rows after;
};

class CellRunCommand : public testing::TestWithParam<RunCase> {};

// The whole table is compared, so a command that touches a column outside its run or changes the
// row count wrongly fails.
TEST_P(CellRunCommand, MovesOnlyTheRunsColumnsAndLosesNoText) {
    CategoryTable table = tableOf(GetParam().before);
    GetParam().command(table, GetParam().run);
    EXPECT_EQ(rowsOf(table), GetParam().after);
}

// Inserting at column 2, row 3 of lastRowInUse pushes c3 down to row 4 and adds a sixth row,
// because row 4 held f4 though its column 2 was empty. Inserting at column 2, row 1 of
// lastRowEmpty pushes c1 and c2 down, and the empty last row absorbs them. Deleting at column 5,
// row 2 pulls f3 and f4 up and empties column 5 of the last row without shrinking the table.
INSTANTIATE_TEST_SUITE_P(Cases, CellRunCommand,
                         testing::Values(RunCase{"InsertGrowsWhenTheLastRowHoldsText",
                                                 insertCellRun,
                                                 lastRowInUse,
                                                 {2, 3, 2},
                                                 {{"h0", "h1", "h2", "h3", "h4", "h5"},
                                                  {"a1", "b1", "c1", "d1", "e1", "f1"},
                                                  {"a2", "b2", "c2", "d2", "e2", "f2"},
                                                  {"a3", "b3", "", "d3", "e3", "f3"},
                                                  {"", "", "c3", "", "", "f4"},
                                                  {"", "", "", "", "", ""}}},
                                         RunCase{"InsertOverwritesTheEmptyLastRowWithoutGrowing",
                                                 insertCellRun,
                                                 lastRowEmpty,
                                                 {2, 1, 2},
                                                 {{"h0", "h1", "h2", "h3", "h4", "h5"},
                                                  {"a1", "b1", "", "", "", ""},
                                                  {"", "", "c1", "", "", ""},
                                                  {"", "", "c2", "", "", ""}}},
                                         RunCase{"InsertMovesEveryColumnOfAWiderRun",
                                                 insertCellRun,
                                                 lastRowEmpty,
                                                 {0, 1, 1},
                                                 {{"h0", "h1", "h2", "h3", "h4", "h5"},
                                                  {"", "", "c1", "", "", ""},
                                                  {"a1", "b1", "c2", "", "", ""},
                                                  {"", "", "", "", "", ""}}},
                                         RunCase{"InsertLeavesTheHeadingRowAlone",
                                                 insertCellRun,
                                                 lastRowInUse,
                                                 {2, 0, 2},
                                                 lastRowInUse},
                                         RunCase{"InsertIgnoresARowOutsideTheTable",
                                                 insertCellRun,
                                                 lastRowEmpty,
                                                 {2, 4, 2},
                                                 lastRowEmpty},
                                         RunCase{"DeleteMovesTheColumnBelowUp",
                                                 deleteCellRun,
                                                 lastRowInUse,
                                                 {5, 2, 5},
                                                 {{"h0", "h1", "h2", "h3", "h4", "h5"},
                                                  {"a1", "b1", "c1", "d1", "e1", "f1"},
                                                  {"a2", "b2", "c2", "d2", "e2", "f3"},
                                                  {"a3", "b3", "c3", "d3", "e3", "f4"},
                                                  {"", "", "", "", "", ""}}},
                                         RunCase{"DeleteEmptiesTheLastRowWithoutMovingAnything",
                                                 deleteCellRun,
                                                 lastRowInUse,
                                                 {5, 4, 5},
                                                 {{"h0", "h1", "h2", "h3", "h4", "h5"},
                                                  {"a1", "b1", "c1", "d1", "e1", "f1"},
                                                  {"a2", "b2", "c2", "d2", "e2", "f2"},
                                                  {"a3", "b3", "c3", "d3", "e3", "f3"},
                                                  {"", "", "", "", "", ""}}},
                                         RunCase{"DeleteLeavesTheHeadingRowAlone",
                                                 deleteCellRun,
                                                 lastRowInUse,
                                                 {0, 0, 0},
                                                 lastRowInUse}),
                         [](const auto& info) { return info.param.name; });

TEST(WithKindAndCode, TakesTheKindAndItsCodeTogetherAndLeavesOtherColumnsAlone) {
    // Column 0 holds a kind and column 1 its code, so a run touching either is widened to both;
    // runs elsewhere, and runs already covering both, come back unchanged.
    const struct {
        CellRun run;
        CellRun taken;
    } cases[] = {
        {{0, 3, 0}, {0, 3, 1}},                         // a kind takes its code
        {{1, 3, 1}, {0, 3, 1}},                         // a code takes its kind
        {{2, 3, 2}, {2, 3, 2}},                         // a season stands alone
        {{5, 3, 5}, {5, 3, 5}}, {{1, 3, 3}, {0, 3, 3}}, // a wider run keeps its own columns
        {{0, 3, 1}, {0, 3, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withKindAndCode(c.run), c.taken) << c.run.left << ".." << c.run.right;
}

TEST(RunText, EndsEveryCellWithATab) {
    const CategoryTable table = tableOf(lastRowEmpty);
    // Columns 0 to 2 of row 1 give each cell followed by a tab, the last one included.
    EXPECT_EQ(runText(table, {0, 1, 2}), "a1\tb1\tc1\t");
    EXPECT_EQ(runText(table, {3, 1, 3}), "\t") << "an empty cell";
    EXPECT_EQ(runText(table, {2, 0, 2}), "h2\t") << "a heading";
}

struct PasteCase {
    const char* name;
    std::string text;
    int left;
    std::vector<std::string> pieces;
};

class LandingPieces : public testing::TestWithParam<PasteCase> {};

TEST_P(LandingPieces, SplitAtTabsWithinTheTable) {
    // The column count 6 bounds the pieces: from column 4 only two columns remain.
    EXPECT_EQ(landingPieces(GetParam().text, GetParam().left, 6), GetParam().pieces);
}

// Text after the last tab is never a piece, so text without any tab yields none. Line breaks stay
// inside a piece, and an empty piece is kept so it can empty its cell; from column 4, five pieces
// shrink to two.
INSTANTIATE_TEST_SUITE_P(
    Cases, LandingPieces,
    testing::Values(PasteCase{"TabEndedPieces", "a\tb\t", 2, {"a", "b"}},
                    PasteCase{"TextAfterTheLastTabIsDropped", "a\tb", 2, {"a"}},
                    PasteCase{"NoTabGivesNothing", "abc", 0, {}},
                    PasteCase{"LineBreaksStayInTheirPiece", "a\tb\r\nc\t", 0, {"a", "b\r\nc"}},
                    PasteCase{
                        "PiecesBeyondTheLastColumnAreDropped", "1\t2\t3\t4\t5\t", 4, {"1", "2"}},
                    PasteCase{"AnEmptyPieceEmptiesItsCell", "\t\tx\t", 3, {"", "", "x"}},
                    PasteCase{"ShiftJisSecondBytesAreNotSplitPoints",
                              "\x83\x5c\t\x95\x5c\t",
                              0,
                              {"\x83\x5c", "\x95\x5c"}}),
    [](const auto& info) { return info.param.name; });

TEST(WritePieces, FillsTheRowFromTheLeftColumnAndComesBackFromRunText) {
    CategoryTable table = tableOf(lastRowInUse);
    // Pieces x and y land in columns 4 and 5 of row 2; z has no column left and is dropped rather
    // than carried into row 3.
    writePieces(table, 4, 2, landingPieces("x\ty\tz\t", 4, table.columnCount()));
    EXPECT_EQ(runText(table, {0, 2, 5}), "a2\tb2\tc2\td2\tx\ty\t");
    EXPECT_EQ(runText(table, {0, 3, 5}), "a3\tb3\tc3\td3\te3\tf3\t") << "no new row is started";

    CategoryTable copy = tableOf(lastRowEmpty);
    // Round trip: row 1 read as text and written into row 2 of another table reads back as the
    // same text.
    const std::string text = runText(table, {0, 1, 5});
    writePieces(copy, 0, 2, landingPieces(text, 0, copy.columnCount()));
    EXPECT_EQ(runText(copy, {0, 2, 5}), text);
}

} // namespace
