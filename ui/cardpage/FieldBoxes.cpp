#include "ui/cardpage/FieldBoxes.h"

#include "ui/platform/BoxBytes.h"
#include "ui/platform/InputGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

void fillFieldBox(QWidget* box, const std::string& bytes) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        setBoxBytes(combo, bytes);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        setMemoBytes(memo, bytes);
    else
        setBoxBytes(qobject_cast<QLineEdit*>(box), bytes);
}

std::string fieldBoxBytes(const QWidget* box) {
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return boxBytes(combo);
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(box))
        return memoBytes(memo);
    return boxBytes(qobject_cast<const QLineEdit*>(box));
}

void guardFieldBox(QWidget* box, int maxBytes) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        guardInput(combo, maxBytes);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        guardInput(memo, maxBytes);
    else
        guardInput(qobject_cast<QLineEdit*>(box), maxBytes);
}
