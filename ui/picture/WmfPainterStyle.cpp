/*
 * Converts libwmf's pens, brushes, colours and bitmaps into QPainter's pens, brushes, colours and
 * images. Pen style, cap and join each come from their own bit field of the same style word.
 * Brushes that use a bitmap go through qtImage, which reads the bitmap pixel by pixel through
 * libwmf.
 */
#include "ui/picture/WmfPainterStyle.h"

#include "ui/picture/PictureErrors.h"

#include <algorithm>

namespace {

Qt::PenStyle penStyle(unsigned style) {
    // Only the style bits count here; cap and join come from their own masks.
    switch (style & PS_STYLE_MASK) {
    case PS_NULL:
        return Qt::NoPen;
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
    // Alternate pixels are drawn as Qt's dotted line.
    case PS_ALTERNATE:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::PenCapStyle penCap(unsigned style) {
    switch (style & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE:
        return Qt::SquareCap;
    case PS_ENDCAP_FLAT:
        return Qt::FlatCap;
    default:
        return Qt::RoundCap;
    }
}

Qt::PenJoinStyle penJoin(unsigned style) {
    switch (style & PS_JOIN_MASK) {
    case PS_JOIN_BEVEL:
        return Qt::BevelJoin;
    case PS_JOIN_MITER:
        return Qt::MiterJoin;
    default:
        return Qt::RoundJoin;
    }
}

Qt::BrushStyle hatchStyle(unsigned hatch) {
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        // HS_DIAGCROSS and any unknown hatch value both become the diagonal cross.
        return Qt::DiagCrossPattern;
    }
}

// A pattern bitmap tiles in image pixels, as on a Windows screen, not in the
// metafile's units.
QBrush patternBrush(wmfAPI* api, const wmfBrush& brush, const QTransform& painterTransform) {
    const QImage pattern = qtImage(api, brush.bmp, QRect(0, 0, brush.bmp.width, brush.bmp.height));
    // A bitmap that gives no image falls back to a solid brush in the brush's colour.
    if (pattern.isNull())
        return QBrush(qtColor(brush.lbColor));
    QBrush textured(pattern);
    // The brush is scaled by the inverse of the painter's scale, so one pattern pixel lands on one
    // image pixel. For example, a painter scale of 2 gives a brush scale of 0.5. A zero scale is
    // left alone, since dividing by it is impossible.
    if (painterTransform.m11() != 0 && painterTransform.m22() != 0)
        textured.setTransform(
            QTransform::fromScale(1 / painterTransform.m11(), 1 / painterTransform.m22()));
    return textured;
}

} // namespace

QColor qtColor(const wmfRGB& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// A pen no wider than one logical unit is a Windows cosmetic pen: one pixel
// wide whatever the scale.
QPen qtPen(const wmfDC* dc) {
    if (!dc->pen)
        return Qt::NoPen;
    const wmfPen& pen = *dc->pen;
    // A QPen of width 0 is Qt's one-pixel cosmetic pen.
    const bool cosmetic = pen.width <= std::abs(dc->pixel_width);
    return QPen(qtColor(pen.lopnColor), cosmetic ? 0 : pen.width, penStyle(pen.lopnStyle),
                penCap(pen.lopnStyle), penJoin(pen.lopnStyle));
}

QBrush qtBrush(wmfAPI* api, const wmfDC* dc, const QTransform& painterTransform) {
    if (!dc->brush)
        return Qt::NoBrush;
    const wmfBrush& brush = *dc->brush;
    switch (brush.lbStyle) {
    case BS_NULL:
        return Qt::NoBrush;
    case BS_HATCHED:
        // Only the hatch lines are drawn here; fillAndStroke paints the opaque background beneath
        // them.
        return QBrush(qtColor(brush.lbColor), hatchStyle(brush.lbHatch));
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
        return patternBrush(api, brush, painterTransform);
    default:
        return QBrush(qtColor(brush.lbColor));
    }
}

QImage qtImage(wmfAPI* api, const wmfBMP& bitmap, QRect part) {
    // The requested part is clipped to the bitmap, so a part reaching past it reads only what
    // exists.
    part &= QRect(0, 0, bitmap.width, bitmap.height);
    if (!bitmap.data || part.isEmpty() || !fitsPictureMemoryLimit(part.width(), part.height()))
        return {};
    QImage image(part.size(), QImage::Format_RGB32);
    // Allocation can still fail even within the memory limit.
    if (image.isNull())
        return {};
    // A copy is passed, because wmf_ipa_bmp_color takes a non-const bitmap.
    wmfBMP source = bitmap;
    // libwmf counts a bitmap's rows from the bottom.
    for (int y = 0; y < part.height(); ++y) {
        // Rows are flipped. With a part three rows high, source row 0 goes to image row 2.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(part.height() - 1 - y));
        for (int x = 0; x < part.width(); ++x) {
            wmfRGB rgb{};
            // Coordinates are offset by the part's corner, so they address the whole bitmap.
            wmf_ipa_bmp_color(api, &source, &rgb, static_cast<unsigned>(part.x() + x),
                              static_cast<unsigned>(part.y() + y));
            row[x] = qRgb(rgb.r, rgb.g, rgb.b);
        }
    }
    return image;
}
