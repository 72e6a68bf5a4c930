/*
 * Paints category-table cells with the shared grid painter, and fits each line-edit editor with
 * the input guard at the text record limit. Editors of any other kind are returned unchanged.
 */
#include "GuardedCellDelegate.h"

#include "BoxState.h"
#include "GridCellPaint.h"
#include "InputGuard.h"
#include "RecordLimits.h"

#include <QLineEdit>

void GuardedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    paintGridCell(painter, option, index.data().toString(), false);
}

QWidget* GuardedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Only a QLineEdit editor gets the guard.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        guardInput(line, textRecordLimit);
    return editor;
}
