#pragma once

#include <QStringList>

class QFont;
class QPaintDevice;

// The text broken into lines no wider than width, as the font measures on the
// device, keeping at most maxLines of them; when the text goes on beyond the
// last line kept, that line ends in an ellipsis. Line breaks and runs of
// white space in the text count as one space. No line for an empty text.
QStringList cellTextLines(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
                          int maxLines);
