#include "ui/searchpage/ResultListModel.h"

#include "core/Headings.h"
#include "ui/encoding/Cp932.h"

#include <QApplication>
#include <QPalette>

ResultListModel::ResultListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The rows announced are those of the view as last rebuilt; the view may
// already hold more or fewer until the next rebuild tells the grid. The grid
// reads the view from the start of a rebuild, so the rows it keeps read the
// same before and after the rows at the end come or go.
void ResultListModel::rebuild(const CardList& view) {
    view_ = &view;
    const int oldRows = shownRows_;
    const int newRows = view.count();
    if (newRows < oldRows) {
        beginRemoveRows({}, newRows, oldRows - 1);
        shownRows_ = newRows;
        endRemoveRows();
    } else if (newRows > oldRows) {
        beginInsertRows({}, oldRows, newRows - 1);
        shownRows_ = newRows;
        endInsertRows();
    }
    const int keptRows = std::min(oldRows, newRows);
    if (keptRows > 0)
        emit dataChanged(index(0, 0), index(keptRows - 1, columns - 1));
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !view_ || index.row() >= view_->count())
        return {};
    if (role == Qt::BackgroundRole)
        return QApplication::palette().button();
    if (index.column() == numberColumn) {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return role == Qt::DisplayRole ? QVariant(QString::number(index.row() + 1)) : QVariant();
    }
    // A cell too narrow for its text shows it cut; the tip gives all of it.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const TCard& card = *view_->item(index.row());
    return fromCp932(card.*resultListFields[static_cast<std::size_t>(index.column() - 1)]->member);
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns)
        return {};
    const std::string_view heading =
        section == numberColumn
            ? headings::resultListNumber
            : resultListFields[static_cast<std::size_t>(section - 1)]->listHeading;
    return fromCp932(std::string(heading));
}

// The number column is a heading: neither the mouse nor the keys of the view
// can make one of its cells current or selected.
Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.column() == numberColumn)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
