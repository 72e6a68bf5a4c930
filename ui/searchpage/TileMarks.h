#pragma once

#include <QRect>

class QPainter;

// The marks a gallery tile shows in its picture area instead of a picture,
// drawn in lines so that they stay crisp at every tile size and scale.

// The card names no picture file: a picture's frame struck through.
void drawNoPictureMark(QPainter* painter, const QRect& area);
// The card's picture file is missing or cannot be read: the frame with a
// warning sign at its corner.
void drawMissingFileMark(QPainter* painter, const QRect& area);
