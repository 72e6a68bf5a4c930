#include "ui/menus/FocusedText.h"

#include <QComboBox>
#include <QLineEdit>

// An editable combo box keeps the focus itself and hands the keys to its line.
QLineEdit* textLineOf(QWidget* focused) {
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        return line;
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    return nullptr;
}
