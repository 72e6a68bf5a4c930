/*
 * Decides whether a proposed text breaks the guarded boxes' rule and reports a refusal to the
 * user. inputFault checks encodability before length, so a text that is both unencodable and too
 * long reports unencodable.
 */
#include "ui/platform/InputRule.h"

#include "ui/encoding/Cp932.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace {

int replacementCount(const QString& text) {
    return text.count(QChar::ReplacementCharacter);
}

bool addsUnencodable(const QString& text, const QString& filledText) {
    // A text may hold as many U+FFFD marks as its fill had. One more mark means a new undecodable
    // character came in.
    if (replacementCount(text) > replacementCount(filledText)) {
        return true;
    }
    QString withoutMarks = text;
    withoutMarks.remove(QChar::ReplacementCharacter);
    return !fitsCp932(withoutMarks);
}

// U+FFFD marks are left out when an edited box is stored, so they take no
// bytes.
int storedLength(const QString& text, int lineBreakBytes) {
    // Adds lineBreakBytes - 1 bytes for each '\n' to the Shift-JIS length, which is one extra byte
    // per break in a memo.
    return cp932ByteLength(text) + (lineBreakBytes - 1) * static_cast<int>(text.count('\n'));
}

} // namespace

InputFault inputFault(const QString& text, const QString& previousText, const QString& filledText,
                      InputLimits limits) {
    if (addsUnencodable(text, filledText)) {
        return InputFault::unencodable;
    }
    const int length = storedLength(text, limits.lineBreakBytes);
    // A text over the limit is refused only when it also grows. With maxBytes 10 and a previous
    // length of 14, a 12-byte text passes and a 15-byte text is refused.
    if (length > limits.maxBytes && length > storedLength(previousText, limits.lineBreakBytes)) {
        return InputFault::tooLong;
    }
    return InputFault::none;
}

void refuseInput(QWidget* box, InputFault fault, int maxBytes) {
    const QString reason =
        fault == InputFault::unencodable
            ? QStringLiteral("この文字はシフトJISで表せないため入力できません")
            : QStringLiteral("これ以上入力できません（最大 %1 バイト）").arg(maxBytes);
    QApplication::beep();
    // The tooltip is anchored at the box's bottom-left corner, mapped to screen coordinates.
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), reason, box);
}
