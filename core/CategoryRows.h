#pragma once

#include "core/CategoryTable.h"

#include <string>
#include <vector>

// The row commands of a category table work on a run of cells of one row:
// columns left to right of row top. Row text, their clipboard form, is each
// cell's text followed by one TAB.
struct CellRun {
    int left;
    int top;
    int right;

    bool operator==(const CellRun&) const = default;
};

// The run's cells as row text, a TAB after the last cell too.
std::string runText(const CategoryTable& table, const CellRun& run);

// The TAB-ended pieces of row text that land in the table from column left
// on. The text after the last TAB and pieces beyond the last column are
// dropped. Line breaks stay inside their piece; Shift-JIS second bytes are
// never a TAB, so no character is cut.
std::vector<std::string> landingPieces(const std::string& text, int left, int columnCount);

// Writes the pieces into row top from column left on.
void writePieces(CategoryTable& table, int left, int top, const std::vector<std::string>& pieces);

// Opens an empty run at row top and pushes the run's columns down by one. The
// table first grows by a row when its last row is in use, so no text is lost.
// The heading row is left alone.
void insertCellRun(CategoryTable& table, const CellRun& run);

// Removes the run at row top, moving the run's columns below it up by one and
// emptying them in the last row. The row count stays. The heading row is left
// alone: an entry moved into it would no longer be kept with the table.
void deleteCellRun(CategoryTable& table, const CellRun& run);

// The run a row command of the main table works on: a kind and its
// identification code are one entry, so a run that takes either takes both;
// every other column is a list of its own.
CellRun withKindAndCode(const CellRun& run);
