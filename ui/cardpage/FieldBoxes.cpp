/*
 * Each function finds which kind of box it was given by trying a choice box, then the memo box,
 * and otherwise treats it as a line edit; each then hands the box to the byte or input-guard
 * helper for that kind.
 */
#include "ui/cardpage/FieldBoxes.h"

#include "ui/platform/BoxBytes.h"
#include "ui/platform/InputGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>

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

void forgetBoxTyping(QWidget* box) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
        memo->document()->clearUndoRedoStacks();
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(box);
    QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    // With no undo or redo step there is nothing to forget, so the text is left alone.
    if (!line || (!line->isUndoAvailable() && !line->isRedoAvailable()))
        return;
    // For a line edit, setting its own text again empties its undo history but moves the cursor to
    // the end and drops any selection, so both are noted first.
    const int cursor = line->cursorPosition();
    const int selectionStart = line->selectionStart();
    const int selectionLength = static_cast<int>(line->selectedText().size());
    // The text does not change, so no edit signal should reach the card.
    const QSignalBlocker blocker(line);
    line->setText(line->text());
    if (selectionStart >= 0)
        line->setSelection(selectionStart, selectionLength);
    else
        line->setCursorPosition(cursor);
}
