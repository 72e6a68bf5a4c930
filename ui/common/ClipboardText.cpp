/*
 * Converts between the clipboard's Unicode text and the catalogue's Shift-JIS bytes through
 * fromCp932 and toCp932.
 */
#include "ui/common/ClipboardText.h"

#include "core/RecordLimits.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/InputRule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool clipboardHoldsText() {
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    return content && content->hasText();
}

void putOnClipboard(const std::string& bytes) {
    QGuiApplication::clipboard()->setText(fromCp932(bytes));
}

std::optional<std::string> clipboardBytes(QWidget* box) {
    // No text offered gives an empty string rather than nullopt, so the caller inserts nothing
    // instead of seeing a refusal.
    if (!clipboardHoldsText())
        return std::string();
    std::optional<std::string> bytes = toCp932(QGuiApplication::clipboard()->text());
    // The refusal is shown at the box first, and then nullopt is passed on.
    if (!bytes)
        refuseInput(box, InputFault::unencodable, static_cast<int>(textRecordLimit));
    return bytes;
}
