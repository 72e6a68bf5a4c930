#pragma once

#include "core/CardFields.h"
#include "core/CardList.h"

#include <QAbstractTableModel>

// The search page's result list over the cards on view: column 0 numbers the
// rows, the others show the fields the field table gives a column.
//
// The model reads the view it was last rebuilt over, which must outlive it or
// the next rebuild; nothing is copied, so a rebuild costs nothing per card.
// Rows are added or removed at the end, as a grid changes its row count, so a
// selected row that still exists stays selected.
class ResultListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int columns = 1 + resultListFieldCount;
    static constexpr int numberColumn = 0;

    explicit ResultListModel(QObject* parent = nullptr);

    void rebuild(const CardList& view);
    void rebuild(CardList&&) = delete; // the model would read a list that is gone

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const CardList* view_ = nullptr; // none before the first rebuild: one blank row
    int shownRows_ = 1;              // the rows last announced to the grid
};
