#include "ui/searchpage/ResultListView.h"

#include "ui/grids/GridHeaderView.h"
#include "ui/searchpage/ResultListDelegate.h"
#include "ui/searchpage/ResultListModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

ResultListView::ResultListView(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new GridHeaderView(this));
    setItemDelegate(new ResultListDelegate(this));
    // Every cell draws its grey right and bottom edge: these are the lines.
    setShowGrid(false);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowChosen(index.row()); });
    // A heading sorts; it does not select its column, which would choose the
    // card of another row.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    paintSortMark();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ResultListView::headingClicked);
}

void ResultListView::showSortMark(int column, Qt::SortOrder order, std::uint64_t viewRevision) {
    markedColumn_ = column;
    markedOrder_ = order;
    markedRevision_ = viewRevision;
    paintSortMark();
}

void ResultListView::followView(std::uint64_t viewRevision) {
    if (markedColumn_ < 0 || viewRevision == markedRevision_)
        return;
    markedColumn_ = -1;
    paintSortMark();
}

// The heading turns its own mark on a click; the mark is ours to set, once
// the view is sorted, so it is put back to what the view is until then.
void ResultListView::headingClicked(int column) {
    paintSortMark();
    if (column == ResultListModel::numberColumn)
        return;
    const bool ascendingAlready = column == markedColumn_ && markedOrder_ == Qt::AscendingOrder;
    emit sortRequested(column, ascendingAlready ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ResultListView::paintSortMark() {
    const QSignalBlocker quiet(horizontalHeader());
    horizontalHeader()->setSortIndicator(markedColumn_, markedOrder_);
}

// The view skips the number cells when moving, except when it has no current
// cell yet, as when the keys first reach the list: then it starts on the
// first cell beside the number.
QModelIndex ResultListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (next.column() == ResultListModel::numberColumn)
        return next.siblingAtColumn(ResultListModel::numberColumn + 1);
    return next;
}

void ResultListView::selectAll() {
    const QAbstractItemModel* list = model();
    if (!list || list->rowCount() == 0 || selectionMode() == NoSelection ||
        selectionMode() == SingleSelection)
        return;
    const QItemSelection everyCard(list->index(0, ResultListModel::numberColumn + 1),
                                   list->index(list->rowCount() - 1, list->columnCount() - 1));
    selectionModel()->select(everyCard, QItemSelectionModel::ClearAndSelect);
}

void ResultListView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid()) {
        emit rowChosen(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}
