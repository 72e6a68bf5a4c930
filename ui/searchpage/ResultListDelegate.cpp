/*
 * Paints every cell through paintGridCell, telling it which cells belong to the number column. It
 * also withholds tooltips from cells whose full text already fits, so a tip appears only for a cut
 * cell.
 */
#include "ui/searchpage/ResultListDelegate.h"

#include "ui/grids/GridCellPaint.h"
#include "ui/searchpage/ResultListModel.h"

#include <QHelpEvent>
#include <QToolTip>

void ResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    paintGridCell(painter, option, index.data().toString(),
                  index.column() == ResultListModel::numberColumn);
}

bool ResultListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A size hint no wider than the cell means the text is shown whole; hiding any tip still up
    // and returning true consumes the event.
    if (event->type() == QEvent::ToolTip && index.isValid() &&
        sizeHint(option, index).width() <= option.rect.width()) {
        QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
