/*
 * Draws the category table cells through the shared grid painter, and limits the text editor that
 * the base delegate creates to the length of a text record.
 */
#include "ui/settingspage/GuardedCellDelegate.h"

#include "core/RecordLimits.h"
#include "ui/grids/GridCellPaint.h"
#include "ui/platform/BoxState.h"
#include "ui/platform/InputGuard.h"

#include <QLineEdit>

void GuardedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    paintGridCell(painter, option, index.data().toString(), false);
}

QWidget* GuardedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Only a line edit gets the guard; any other editor the base class returns is passed back
    // unchanged.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        guardInput(line, textRecordLimit);
    return editor;
}
