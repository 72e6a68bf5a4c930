#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPen>

#include "ui/picture/LibWmf.h"

// libwmf's pens, brushes and bitmaps as QPainter takes them.

QColor qtColor(const wmfRGB& rgb);
QPen qtPen(const wmfDC* dc);
// painterTransform maps the metafile's units onto the image.
QBrush qtBrush(wmfAPI* api, const wmfDC* dc, const QTransform& painterTransform);

// The part of a bitmap libwmf has read, top row first; a null image when it
// holds nothing or is too large to hold.
QImage qtImage(wmfAPI* api, const wmfBMP& bitmap, QRect part);
