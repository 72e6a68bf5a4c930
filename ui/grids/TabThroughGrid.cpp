/*
 * Hands Tab and Shift+Tab to QTableView only while the current cell is not the last one or the
 * first one. At those cells, and whenever tab navigation is off, QAbstractScrollArea's
 * focusNextPrevChild skips QTableView's cell walking and moves the focus to the next or previous
 * control.
 */
#include "ui/grids/TabThroughGrid.h"

bool TabThroughGrid::focusNextPrevChild(bool next) {
    if (tabKeyNavigation() && !atEnd(next))
        return QTableView::focusNextPrevChild(next);
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void TabThroughGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    const bool leaves =
        (forward || hint == QAbstractItemDelegate::EditPreviousItem) && atEnd(forward);
    // At the end the editor is closed with NoHint so the view moves to no other cell, and the
    // focus then leaves the grid.
    QTableView::closeEditor(editor, leaves ? QAbstractItemDelegate::NoHint : hint);
    if (leaves)
        QAbstractScrollArea::focusNextPrevChild(forward);
}

bool TabThroughGrid::atEnd(bool forward) const {
    const QModelIndex current = currentIndex();
    // With no current cell or no model the grid is never at an end, and QTableView handles the
    // key.
    if (!current.isValid() || !model())
        return false;
    if (forward)
        return current.row() == model()->rowCount() - 1 &&
               current.column() == model()->columnCount() - 1;
    return current.row() == 0 && current.column() == 0;
}
