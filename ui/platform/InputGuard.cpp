#include "ui/platform/InputGuard.h"

#include "ui/platform/BoxState.h"
#include "ui/platform/InputRule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace {

// A line edit offers its whole new text here before taking it, and drops the
// change when told Invalid. A validator does not see the text before the
// change, so a box filled with more than its limit may keep up to that much.
class ShiftJisValidator : public QValidator {
public:
    ShiftJisValidator(QWidget* box, int maxBytes)
        : QValidator(box), box_(box), limits_{maxBytes, 1} {}

    State validate(QString& input, int& /*pos*/) const override {
        const QString filled = filledText(box_);
        const InputFault fault = inputFault(input, filled, filled, limits_);
        if (fault == InputFault::none) {
            return Acceptable;
        }
        refuseInput(box_, fault, limits_.maxBytes);
        return Invalid;
    }

private:
    QWidget* box_;
    InputLimits limits_;
};

// A plain text edit has no validator, so every change is checked after the
// fact and a refused one is replaced by the last accepted text.
class MemoGuard : public QObject {
public:
    MemoGuard(QPlainTextEdit* memo, int maxBytes)
        : QObject(memo), memo_(memo), limits_{maxBytes, 2}, accepted_(memo->toPlainText()) {
        connect(memo, &QPlainTextEdit::textChanged, this, &MemoGuard::check);
        connect(memo, &QPlainTextEdit::cursorPositionChanged, this, &MemoGuard::rememberCursor);
    }

private:
    void check() {
        if (reverting_) {
            return;
        }
        const QString text = memo_->toPlainText();
        const QString filled = filledText(memo_);
        const InputFault fault =
            text == filled ? InputFault::none : inputFault(text, accepted_, filled, limits_);
        if (fault == InputFault::none) {
            accepted_ = text;
            rememberCursor();
            return;
        }
        revert();
        refuseInput(memo_, fault, limits_.maxBytes);
    }

    // Only a cursor that belongs to the accepted text is worth restoring.
    void rememberCursor() {
        if (reverting_ || memo_->toPlainText() != accepted_) {
            return;
        }
        const QTextCursor cursor = memo_->textCursor();
        anchor_ = cursor.anchor();
        position_ = cursor.position();
    }

    void revert() {
        reverting_ = true;
        memo_->setPlainText(accepted_);
        QTextCursor cursor = memo_->textCursor();
        cursor.setPosition(anchor_);
        cursor.setPosition(position_, QTextCursor::KeepAnchor);
        memo_->setTextCursor(cursor);
        reverting_ = false;
    }

    QPlainTextEdit* memo_;
    InputLimits limits_;
    QString accepted_;
    int anchor_ = 0;
    int position_ = 0;
    bool reverting_ = false;
};

} // namespace

void guardInput(QLineEdit* box, int maxBytes) {
    setByteLimit(box, maxBytes);
    box->setValidator(new ShiftJisValidator(box, maxBytes));
}

void guardInput(QComboBox* box, int maxBytes) {
    setByteLimit(box, maxBytes);
    box->setValidator(new ShiftJisValidator(box, maxBytes));
}

void guardInput(QPlainTextEdit* memo, int maxBytes) {
    setByteLimit(memo, maxBytes);
    new MemoGuard(memo, maxBytes);
}
