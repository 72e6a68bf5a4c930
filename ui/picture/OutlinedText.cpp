/*
 * Draws a metafile's text either through Qt's glyph cache or, when the transformation enlarges the
 * glyphs too far, as filled outlines.
 */
#include "ui/picture/OutlinedText.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The size along either axis past which Qt itself stops caching glyphs of
// text that is not stretched.
constexpr double largestCachedGlyph = 64;

bool finite(const QTransform& transform) {
    return std::isfinite(transform.m11()) && std::isfinite(transform.m12()) &&
           std::isfinite(transform.m21()) && std::isfinite(transform.m22()) &&
           std::isfinite(transform.dx()) && std::isfinite(transform.dy());
}

double longestAxis(const QTransform& transform) {
    // The length of each unit axis after the transformation; a scale of 10 along x gives 10.
    return std::max(std::hypot(transform.m11(), transform.m12()),
                    std::hypot(transform.m21(), transform.m22()));
}

} // namespace

void drawTextStretchedSafely(QPainter& painter, const QFont& font, const QString& text) {
    const QTransform transform = painter.worldTransform();
    if (!finite(transform))
        return;
    // A font set in points has no pixel size, so its point size is used.
    const double glyphSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    // For example, a 12-pixel font stretched tenfold measures 120, which is over 64, so it is
    // filled as outlines.
    if (longestAxis(transform) * glyphSize <= largestCachedGlyph) {
        painter.setFont(font);
        painter.drawText(QPointF(0, 0), text);
        return;
    }
    QPainterPath outlines;
    outlines.addText(QPointF(0, 0), font, text);
    // The path is filled with the pen's brush, which is the colour drawText would use.
    painter.fillPath(outlines, painter.pen().brush());
}
