/*
 * Gives the category grids row operations in table coordinates, where row 0 is the heading and
 * table row r is model row r - 1. A heading chosen through selectGridCell is kept as a dynamic
 * property on the grid, since the selection model cannot hold it. trackHeadingSelection drops that
 * property whenever the selection, the current cell or the model changes, and selectedRun reads it
 * before the real selection. Writes go through the model's editCells, after text is checked
 * against textRecordLimit.
 */
#include "ui/settingspage/CategoryGridRows.h"

#include "core/RecordLimits.h"
#include "ui/common/ClipboardText.h"
#include "ui/platform/InputRule.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace {

// The grid's own selection cannot hold a heading cell, so a heading chosen
// by the popup is kept beside it as a property of the grid.
constexpr char headingColumn[] = "selectedHeadingColumn";

CategoryTableModel& modelOf(const QTableView* grid) {
    // The grid's model must be a CategoryTableModel.
    return *qobject_cast<CategoryTableModel*>(grid->model());
}

const CategoryTable& tableOf(const QTableView* grid) {
    return modelOf(grid).table();
}

// A text longer than a cell keeps in the file is refused, as the cell editor
// refuses it.
bool fitsCell(QTableView* grid, const std::string& text) {
    if (text.size() <= textRecordLimit)
        return true;
    refuseInput(grid, InputFault::tooLong, static_cast<int>(textRecordLimit));
    return false;
}

} // namespace

void trackHeadingSelection(QTableView* grid) {
    // Setting an invalid QVariant removes the dynamic property, so selectedRun then sees no
    // heading.
    const auto forgetHeading = [grid] { grid->setProperty(headingColumn, QVariant()); };
    QItemSelectionModel* selection = grid->selectionModel();
    // selectGridCell clears the selection before it stores the heading, so this reset runs first
    // and does not undo the heading choice.
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, grid, forgetHeading);
    QObject::connect(selection, &QItemSelectionModel::currentChanged, grid, forgetHeading);
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, grid, forgetHeading);
}

std::optional<CellRun> selectedRun(const QTableView* grid) {
    const QVariant heading = grid->property(headingColumn);
    // A heading run covers its one column at row 0.
    if (heading.isValid())
        return CellRun{heading.toInt(), 0, heading.toInt()};
    const QItemSelection selection = grid->selectionModel()->selection();
    if (!selection.isEmpty()) {
        // The run is the bounding columns and the top row of all ranges: columns 2–3 at rows 4–5
        // plus column 1 at row 7 give left 1, top 4, right 3.
        CellRun run{selection.front().left(), selection.front().top(), selection.front().right()};
        for (const QItemSelectionRange& range : selection) {
            run.left = std::min(run.left, range.left());
            run.top = std::min(run.top, range.top());
            run.right = std::max(run.right, range.right());
        }
        // Model row to table row: model row 4 becomes table row 5.
        ++run.top;
        return run;
    }
    const QModelIndex current = grid->currentIndex();
    if (current.isValid())
        return CellRun{current.column(), current.row() + 1, current.column()};
    return std::nullopt;
}

std::optional<QPoint> cellAtPoint(const QTableView* grid, QPoint at) {
    const QHeaderView* header = grid->horizontalHeader();
    if (header->isVisible() && header->geometry().contains(at)) {
        // The header's geometry is in grid coordinates, so the point is mapped into the header's
        // viewport before its column is looked up.
        const int column = header->logicalIndexAt(header->viewport()->mapFrom(grid, at));
        if (column < 0)
            return std::nullopt;
        return QPoint(column, 0);
    }
    const QWidget* viewport = grid->viewport();
    if (!viewport->geometry().contains(at))
        return std::nullopt;
    const QModelIndex cell = grid->indexAt(viewport->mapFrom(grid, at));
    if (!cell.isValid())
        return std::nullopt;
    return QPoint(cell.column(), cell.row() + 1);
}

void selectGridCell(QTableView* grid, int column, int row) {
    if (row == 0) {
        grid->clearSelection();
        grid->setProperty(headingColumn, column);
        grid->viewport()->update();
        return;
    }
    // With ClearAndSelect only this cell stays selected, and the resulting selection change drops
    // any stored heading.
    const QModelIndex cell = grid->model()->index(row - 1, column);
    grid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

std::string rowToText(const QTableView* grid) {
    const std::optional<CellRun> run = selectedRun(grid);
    return run ? runText(tableOf(grid), *run) : std::string();
}

void textToRow(QTableView* grid, const std::string& text) {
    const std::optional<CellRun> run = selectedRun(grid);
    // The heading row is never written, so pasting onto it does nothing.
    if (!run || run->top == 0)
        return;
    const std::vector<std::string> pieces =
        landingPieces(text, run->left, tableOf(grid).columnCount());
    // Every piece is checked before any is written, so one piece that is too long leaves the whole
    // row unchanged.
    for (const std::string& piece : pieces)
        if (!fitsCell(grid, piece))
            return;
    modelOf(grid).editCells(
        [&](CategoryTable& table) { writePieces(table, run->left, run->top, pieces); });
}

std::optional<CellRun> entryRun(const QTableView* grid) {
    const std::optional<CellRun> run = selectedRun(grid);
    if (!run)
        return std::nullopt;
    return modelOf(grid).entryRun(*run);
}

void insertGridRow(QTableView* grid) {
    if (const std::optional<CellRun> run = entryRun(grid))
        modelOf(grid).editCells([&](CategoryTable& table) { insertCellRun(table, *run); });
}

void deleteGridRow(QTableView* grid) {
    if (const std::optional<CellRun> run = entryRun(grid))
        modelOf(grid).editCells([&](CategoryTable& table) { deleteCellRun(table, *run); });
}

// Only the run's top-left cell takes part, even when the selection is wider.
void cellClipboard(QTableView* grid, int mode) {
    constexpr int copy = 0, paste = 1, cut = 2;
    const std::optional<CellRun> run = selectedRun(grid);
    if (!run || mode < copy || mode > cut)
        return;
    const auto setCell = [&](const std::string& text) {
        // Writes skip row 0, so a cut on a heading only copies.
        if (run->top > 0)
            modelOf(grid).editCells(
                [&](CategoryTable& table) { table.setCell(run->left, run->top, text); });
    };
    if (mode == copy || mode == cut)
        putOnClipboard(tableOf(grid).cell(run->left, run->top));
    if (mode == cut)
        setCell({});
    // Paste does nothing when the clipboard gives no text or the text is too long for a cell.
    if (mode == paste)
        if (const std::optional<std::string> text = clipboardBytes(grid);
            text && fitsCell(grid, *text))
            setCell(*text);
}
