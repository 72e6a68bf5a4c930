/*
 * Draws the two marks a gallery tile shows instead of a picture, as antialiased line drawings
 * scaled to the picture area. Both start from drawMarkFrame, which saves the painter, sets a light
 * grey pen and draws a 4:3 frame. Each mark then draws its own lines and restores the painter, so
 * the save made inside drawMarkFrame pairs with the restore at the end of each public function.
 */
#include "ui/searchpage/TileMarks.h"

#include <QPainter>

namespace {
const QColor markLines(0xd8, 0xd8, 0xd8);
const QColor warning(0xc8, 0x28, 0x28);

// A picture-shaped frame in the middle of the area, a third of its edge.
QRect markFrame(const QRect& area) {
    // The frame is at least 12 wide and 3:4 as tall; a 96-pixel area gives a 32 by 24 frame.
    const int width = std::max(12, area.width() / 3);
    const int height = width * 3 / 4;
    return QRect(area.center() - QPoint(width / 2, height / 2), QSize(width, height));
}

QPen linePen(const QRect& frame, const QColor& colour) {
    // The line width is a twentieth of the frame's width and never below 1; a 32-wide frame gives
    // 1.6.
    return QPen(colour, std::max(1.0, frame.width() / 20.0), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}
// The frame every mark starts from, the painter saved before it.
QRect drawMarkFrame(QPainter* painter, const QRect& area) {
    const QRect frame = markFrame(area);
    // This save is undone by the restore at the end of each drawing function, which lets the marks
    // change pen and brush freely.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(linePen(frame, markLines));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    return frame;
}
} // namespace

// A landscape in the frame, struck through.
void drawNoPictureMark(QPainter* painter, const QRect& area) {
    const QRect frame = drawMarkFrame(painter, area);
    const int w = frame.width();
    const int h = frame.height();
    const QPoint base = frame.bottomLeft();
    // The points rise from the frame's bottom-left corner; negative y is upward, so they trace
    // hills along the bottom edge.
    const QPoint hills[] = {base + QPoint(w / 8, -h / 6), base + QPoint(w * 3 / 8, -h / 2),
                            base + QPoint(w * 9 / 16, -h / 4),
                            base + QPoint(w * 3 / 4, -h * 5 / 12),
                            base + QPoint(w * 7 / 8, -h / 6)};
    painter->drawPolyline(hills, int(std::size(hills)));
    // The strike runs from corner to corner and reaches an eighth of the frame past each corner.
    painter->drawLine(frame.topLeft() - QPoint(w / 8, h / 8),
                      frame.bottomRight() + QPoint(w / 8, h / 8));
    painter->restore();
}

void drawMissingFileMark(QPainter* painter, const QRect& area) {
    const QRect frame = drawMarkFrame(painter, area);
    const int radius = std::max(5, frame.height() / 3);
    // The red disc is centred on the frame's bottom-right corner, with a radius of at least 5.
    const QPoint centre = frame.bottomRight();
    painter->setPen(Qt::NoPen);
    painter->setBrush(warning);
    painter->drawEllipse(centre, radius, radius);
    painter->setPen(QPen(Qt::white, std::max(1.5, radius / 3.5), Qt::SolidLine, Qt::RoundCap));
    // A white exclamation sign: a stroke from half the radius above the centre to a sixth below
    // it, then a dot half the radius below.
    painter->drawLine(centre - QPoint(0, radius / 2), centre + QPoint(0, radius / 6));
    painter->drawPoint(centre + QPoint(0, radius / 2));
    painter->restore();
}
