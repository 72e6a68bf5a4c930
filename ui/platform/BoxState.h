#pragma once

#include <QString>

#include <optional>
#include <string>

class QWidget;

// What a text box remembers beside its text: the bytes it was last filled
// with, the text it showed right after that fill, and the most bytes its text
// may take in the record it is stored into.

void rememberFill(QWidget* box, const QString& shownText, const std::string& bytes);

// The text shown right after the last fill; empty when never filled.
QString filledText(const QWidget* box);

// The bytes of the last fill when the box still shows exactly the text of
// that fill, otherwise nothing.
std::optional<std::string> untouchedBytes(const QWidget* box, const QString& currentText);

void setByteLimit(QWidget* box, int maxBytes);

// The limit given by setByteLimit, else the fallback.
int byteLimit(const QWidget* box, int fallback);
