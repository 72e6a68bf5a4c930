#include "GuardedCellDelegate.h"

#include "BoxState.h"
#include "InputGuard.h"
#include "RecordLimits.h"

#include <QLineEdit>

QWidget* GuardedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        guardInput(line, textRecordLimit);
    return editor;
}
