/*
 * Presents a CategoryTable held by reference to Qt views, hiding the table's row 0 behind the
 * horizontal header so that model row r reads table row r + 1. Cell text is turned from and into
 * CP932 on the way out and in. Every change is built on a copy of the table and handed to take,
 * which passes it to the commit callback when one is set and otherwise overwrites the table.
 * applied_ holds the copy taken at construction or by markApplied, which changedSinceApplied
 * compares against.
 */
#include "ui/settingspage/CategoryTableModel.h"

#include "ui/encoding/Cp932.h"

CategoryTableModel::CategoryTableModel(CategoryTable& table, Entries entries, QObject* parent)
    : QAbstractTableModel(parent), table_(table), entries_(entries), applied_(table) {}

CellRun CategoryTableModel::entryRun(const CellRun& run) const {
    // Only the kinds-with-codes table widens a run through withKindAndCode; any other table moves
    // the run exactly as chosen.
    return entries_ == Entries::kindsWithCodes ? withKindAndCode(run) : run;
}

void CategoryTableModel::reload() {
    // An empty reset is enough because the model keeps no rows of its own: views simply ask the
    // table again after it was replaced.
    beginResetModel();
    endResetModel();
}

void CategoryTableModel::editCells(const std::function<void(CategoryTable&)>& edit) {
    // The edit runs on a copy, so an edit that changes nothing returns before any view is told,
    // and a real change reaches take as one step.
    CategoryTable edited = table_;
    edit(edited);
    if (edited == table_)
        return;
    const int rowsBefore = rowCount();
    // The heading row is not a model row, and a table of one row or none gives zero model rows.
    // For example, a table grown from 5 to 8 rows goes from 4 to 7 model rows, announced as rows 4
    // to 6.
    const int rowsAfter = std::max(edited.rowCount() - 1, 0);
    if (rowsAfter > rowsBefore) {
        beginInsertRows({}, rowsBefore, rowsAfter - 1);
        take(std::move(edited));
        endInsertRows();
    } else {
        take(std::move(edited));
    }
    // Every cell and heading is reported changed instead of resetting the model, so views keep
    // their selection.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void CategoryTableModel::take(CategoryTable edited) {
    // With a callback set, this method hands the edited copy to it and does not write table_
    // itself.
    if (commit_)
        commit_(std::move(edited));
    else
        table_ = std::move(edited);
}

// Begins the reset on construction and ends it on destruction, so a scope holding a Reset brackets
// the table's replacement.
CategoryTableModel::Reset::Reset(CategoryTableModel& model) : model_(model) {
    model_.beginResetModel();
}

CategoryTableModel::Reset::~Reset() {
    model_.endResetModel();
}

int CategoryTableModel::rowCount(const QModelIndex& parent) const {
    // The max keeps an empty table from giving -1 rows.
    return parent.isValid() ? 0 : std::max(table_.rowCount() - 1, 0);
}

int CategoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.columnCount();
}

QVariant CategoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Display and edit show the same text: the model column is the table column, and the table row
    // is one below the model row.
    return fromCp932(table_.cell(index.column(), index.row() + 1));
}

bool CategoryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // Text equal to what the cell shows returns true without committing, so a cell opened and
    // closed unchanged adds no change.
    if (text == data(index, Qt::EditRole).toString())
        return true;
    const auto bytes = toCp932(text);
    // Text that CP932 cannot encode is refused, and the cell keeps its old bytes.
    if (!bytes)
        return false;
    CategoryTable edited = table_;
    edited.setCell(index.column(), index.row() + 1, *bytes);
    take(std::move(edited));
    emit dataChanged(index, index);
    return true;
}

QVariant CategoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Heading text is read from row 0 of the table, one section per column.
    return fromCp932(table_.cell(section, 0));
}

Qt::ItemFlags CategoryTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is editable; only the heading row, which is not a model row, is out of
    // reach.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
