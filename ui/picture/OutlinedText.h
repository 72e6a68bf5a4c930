#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

// Draws text at the painter's origin with the painter's pen colour. Qt sends
// a glyph through its glyph cache whenever its area is small, even when the
// transformation stretches it thousands of pixels along one axis; FreeType
// then fails to render it and Qt copies from a bitmap that is not there. A
// metafile's own window can stretch its text that far, so such text is
// filled as outlines instead. Text whose transformation is not finite is not
// drawn.
void drawTextStretchedSafely(QPainter& painter, const QFont& font, const QString& text);
