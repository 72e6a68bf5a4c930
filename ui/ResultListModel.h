#pragma once

#include "CardFields.h"
#include "CardList.h"

#include <QAbstractTableModel>

// The search page's result list over the cards on view: column 0 numbers the
// rows, the others show the fields the field table gives a column.
//
// A rebuild costs nothing per card while the view holds the same cards (one
// changed range); only a changed view is copied. Rows are added or removed at
// the end, as a grid changes its row count, so a selected row that still
// exists stays selected.
class ResultListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int columns = 1 + resultListFieldCount;
    static constexpr int numberColumn = 0;

    explicit ResultListModel(QObject* parent = nullptr);

    void rebuild(const CardList& view);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CardList shown_;
    bool built_ = false; // before the first rebuild the list shows one blank row
};
