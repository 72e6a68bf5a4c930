/*
 * Keeps what a text box remembers beside its text as Qt dynamic properties on the widget itself,
 * so the data lives and dies with the box and any code holding its pointer can read it.
 * rememberFill records the fill, and untouchedBytes hands those bytes back only while the box
 * still shows exactly the filled text.
 */
#include "ui/platform/BoxState.h"

#include <QByteArray>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* filledTextKey = "vardelFilledText";
constexpr const char* filledBytesKey = "vardelFilledBytes";
constexpr const char* byteLimitKey = "vardelByteLimit";

} // namespace

void rememberFill(QWidget* box, const QString& shownText, const std::string& bytes) {
    box->setProperty(filledTextKey, shownText);
    box->setProperty(filledBytesKey,
                     QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString filledText(const QWidget* box) {
    return box->property(filledTextKey).toString();
}

std::optional<std::string> untouchedBytes(const QWidget* box, const QString& currentText) {
    const QVariant bytes = box->property(filledBytesKey);
    // A box that was never filled has no bytes property, so it answers nothing even when it shows
    // empty text.
    if (!bytes.isValid() || currentText != filledText(box)) {
        return std::nullopt;
    }
    return bytes.toByteArray().toStdString();
}

void setByteLimit(QWidget* box, int maxBytes) {
    box->setProperty(byteLimitKey, maxBytes);
}

int byteLimit(const QWidget* box, int fallback) {
    const QVariant limit = box->property(byteLimitKey);
    return limit.isValid() ? limit.toInt() : fallback;
}
