#pragma once

#include "core/CategoryRows.h"
#include "core/CategoryTable.h"

#include <QAbstractTableModel>

#include <functional>

// A category table on the settings page. The table's row 0 is the grid's
// fixed heading row, so model row r is table row r + 1. Cells the user does
// not edit keep their exact bytes.
class CategoryTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // What one entry of the table is: in the main table a kind and its
    // identification code stand in one row; elsewhere every column is a list
    // of its own.
    enum class Entries { ownColumns, kindsWithCodes };

    explicit CategoryTableModel(CategoryTable& table, Entries entries = Entries::ownColumns,
                                QObject* parent = nullptr);

    CategoryTable& table() { return table_; }

    // The cells the row commands move for the run chosen.
    CellRun entryRun(const CellRun& run) const;

    // The choice lists are built from the table only when the settings are
    // applied; until then its edits are not offered anywhere.
    void markApplied() { applied_ = table_; }
    bool changedSinceApplied() const { return table_ != applied_; }

    // Every edit reaches the table through commit, which is given the table as
    // the edit leaves it (the window makes it a change that can be undone);
    // without one the edit is written into the table directly.
    using Commit = std::function<void(CategoryTable edited)>;
    void setCommit(Commit commit) { commit_ = std::move(commit); }

    // After the table was replaced or resized as a whole.
    void reload();

    // Applies an edit of the cells that may add rows at the end and tells the
    // views, which keep their selection.
    void editCells(const std::function<void(CategoryTable&)>& edit);

    // Holds the model's reset open while its table is replaced as a whole:
    // views let go of the old rows before the table changes and take the new
    // ones after.
    class Reset {
    public:
        explicit Reset(CategoryTableModel& model);
        ~Reset();
        Reset(const Reset&) = delete;
        Reset& operator=(const Reset&) = delete;

    private:
        CategoryTableModel& model_;
    };

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void take(CategoryTable edited);

    CategoryTable& table_;
    Commit commit_;
    Entries entries_;
    CategoryTable applied_;
};
