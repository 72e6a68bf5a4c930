#pragma once

#include <QString>

class QWidget;

// The rule every guarded box keeps: no character Shift-JIS cannot hold beyond
// the U+FFFD marks of the box's own fill, and no more bytes than the record
// takes, unless the text was longer already and does not grow.

enum class InputFault { none, unencodable, tooLong };

struct InputLimits {
    int maxBytes;
    int lineBreakBytes; // a memo stores each break as CR LF
};

InputFault inputFault(const QString& text, const QString& previousText, const QString& filledText,
                      InputLimits limits);

// Beeps and shows the reason in a tooltip at the box.
void refuseInput(QWidget* box, InputFault fault, int maxBytes);
