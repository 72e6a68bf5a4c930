#include "ResultListDelegate.h"

#include "ResultListModel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

// Draws the result list's number column as a raised vertical header section, so the row numbers
// look like a grid's row headings, and paints other columns as usual. helpEvent hides the tooltip
// of any cell whose content fits, so a tooltip appears only for cut-off text.
void ResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (index.column() != ResultListModel::numberColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionHeader heading;
    heading.rect = option.rect;
    heading.direction = option.direction;
    heading.fontMetrics = option.fontMetrics;
    // Without a widget, the application palette and style are used instead.
    heading.palette = option.widget ? option.widget->palette() : QApplication::palette();
    heading.state = QStyle::State_Enabled | QStyle::State_Raised;
    heading.orientation = Qt::Vertical;
    heading.position = QStyleOptionHeader::Middle;
    heading.text = index.data().toString();
    heading.textAlignment = Qt::AlignCenter;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // The style leaves its clip behind, which would hide every later cell.
    painter->save();
    style->drawControl(QStyle::CE_Header, &heading, painter, option.widget);
    painter->restore();
}

bool ResultListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    // When sizeHint's width fits in the cell, any shown tooltip is hidden and the event is
    // consumed; wider content falls through to the default tooltip.
    if (event->type() == QEvent::ToolTip && index.isValid() &&
        sizeHint(option, index).width() <= option.rect.width()) {
        QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
