#include "ui/platform/BoxBytes.h"

#include "core/RecordLimits.h"
#include "core/ShiftJisCut.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/BoxState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

// CR and LF never occur inside a Shift-JIS character, so the breaks can be
// made uniform on the bytes themselves.
std::string withCrLfBreaks(const std::string& bytes) {
    std::string result;
    result.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte != '\r' && byte != '\n') {
            result += byte;
            continue;
        }
        result += "\r\n";
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
    }
    return result;
}

std::string editedBytes(const QWidget* box, const QString& text, int fallbackLimit) {
    return std::string(cutAtWholeCharacter(
        toCp932DroppingUnencodable(text), static_cast<std::size_t>(byteLimit(box, fallbackLimit))));
}

std::string storedBytes(const QWidget* box, const QString& text) {
    if (auto bytes = untouchedBytes(box, text)) {
        return *bytes;
    }
    return editedBytes(box, text, textRecordLimit);
}

} // namespace

// Filling a box is not typing: the fill is remembered before the box takes
// the text, so that its input guard knows the text as the box's own and lets
// it in, undecodable bytes and all, without a word. The box shows the start
// of its text.
void setBoxBytes(QLineEdit* box, const std::string& bytes) {
    const QString shown = fromCp932(bytes);
    rememberFill(box, shown, bytes);
    box->setText(shown);
    rememberFill(box, box->text(), bytes);
    box->setCursorPosition(0);
}

void setBoxBytes(QComboBox* box, const std::string& bytes) {
    const QSignalBlocker blocker(box);
    const QString shown = fromCp932(bytes);
    rememberFill(box, shown, bytes);
    box->setEditText(shown);
    rememberFill(box, box->currentText(), bytes);
    if (QLineEdit* edit = box->lineEdit())
        edit->setCursorPosition(0);
}

void setMemoBytes(QPlainTextEdit* memo, const std::string& bytes) {
    const std::string normalized = withCrLfBreaks(bytes);
    QString shown = fromCp932(normalized);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The memo shows the text unchanged: CP932 holds none of the characters a
    // plain text document rewrites.
    rememberFill(memo, shown, normalized);
    memo->setPlainText(shown);
}

std::string boxBytes(const QLineEdit* box) {
    return storedBytes(box, box->text());
}

std::string boxBytes(const QComboBox* box) {
    return storedBytes(box, box->currentText());
}

std::string memoBytes(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    if (auto bytes = untouchedBytes(memo, text)) {
        return *bytes;
    }
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    std::string bytes = editedBytes(memo, text, longTextRecordLimit);
    // A cut between CR and LF would leave half a line break behind.
    if (!bytes.empty() && bytes.back() == '\r') {
        bytes.pop_back();
    }
    return bytes;
}
