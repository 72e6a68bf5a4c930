/*
 * Turns libwmf's shape records into QPainterPaths in the player's device units and hands them to
 * the attached device. The device fills them with the brush, strokes them with the pen, or both.
 * Arcs, chords and pies share one path builder that converts libwmf's end points into the start
 * angle and sweep that QPainterPath takes. Records with too few points draw nothing.
 */
#include "ui/picture/WmfPainterCallbacks.h"
#include "ui/picture/WmfPainterDevice.h"
#include "ui/picture/WmfPainterStyle.h"

#include <QtMath>

#include <cmath>

namespace {

QPointF qtPoint(const wmfD_Coord& point) {
    return {point.x, point.y};
}

QRectF qtRect(const wmfD_Coord& topLeft, const wmfD_Coord& bottomRight) {
    return QRectF(qtPoint(topLeft), qtPoint(bottomRight)).normalized();
}

// Any mode other than WINDING fills alternately, by odd-even.
Qt::FillRule fillRule(const wmfDC* dc) {
    return dc->polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

QPolygonF qtPolygon(const wmfD_Coord* points, unsigned count) {
    QPolygonF polygon;
    polygon.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        polygon << qtPoint(points[i]);
    return polygon;
}

// The player gives an arc's ends as points relative to the ellipse's centre,
// on the rays through which the arc starts and ends; QPainterPath wants the
// ellipse's own parameter angle, counterclockwise on the screen.
double parameterAngle(const wmfD_Coord& end, const QRectF& ellipse) {
    const double halfWidth = ellipse.width() / 2;
    const double halfHeight = ellipse.height() / 2;
    if (halfWidth <= 0 || halfHeight <= 0)
        return 0;
    // Dividing by the half axes gives the parameter angle rather than the ray's angle, and y is
    // negated because device y grows downward. For a 200 by 100 ellipse, the end (50, -50) gives
    // atan2(1, 0.5), about 63.4 degrees, where the ray lies at 45 degrees. An ellipse with no
    // width or height gives 0.
    return qRadiansToDegrees(std::atan2(-end.y / halfHeight, end.x / halfWidth));
}

enum class ArcShape { open, chord, pie };

// Windows draws an arc counterclockwise from its start to its end; equal ends
// make the whole ellipse. libwmf names the record's two ends the other way
// round (its devices draw clockwise), so its end is where the arc starts.
QPainterPath arcPath(const wmfDrawArc_t* arc, ArcShape shape) {
    const QRectF ellipse = qtRect(arc->TL, arc->BR);
    const double start = parameterAngle(arc->end, ellipse);
    double sweep = parameterAngle(arc->start, ellipse) - start;
    // A sweep of zero or less is brought into the counterclockwise range. For example, start 90
    // and end 30 give -60, which becomes 300. Equal ends give 360, the whole ellipse.
    if (sweep <= 0)
        sweep += 360;
    QPainterPath path;
    // A pie starts at the centre, so closing the subpath draws both radii. A chord starts on the
    // ellipse, so closing it draws the straight chord.
    if (shape == ArcShape::pie)
        path.moveTo(ellipse.center());
    else
        path.arcMoveTo(ellipse, start);
    path.arcTo(ellipse, start, sweep);
    if (shape != ArcShape::open)
        path.closeSubpath();
    return path;
}

void drawArcShape(wmfAPI* api, wmfDrawArc_t* arc, ArcShape shape) {
    if (auto* device = wmfPainterDevice(api)) {
        const QPainterPath path = arcPath(arc, shape);
        // An open arc has no inside, so it is only stroked.
        if (shape == ArcShape::open)
            device->stroke(arc->dc, path);
        else
            device->fillAndStroke(api, arc->dc, path);
    }
}

} // namespace

void wmfDrawPixel(wmfAPI* api, wmfDrawPixel_t* pixel) {
    if (auto* device = wmfPainterDevice(api)) {
        // A pixel is a filled rectangle of the player's pixel size in the pixel's own colour, with
        // no pen or brush.
        device->painterFor(pixel->dc).fillRect(
            QRectF(qtPoint(pixel->pt), QSizeF(pixel->pixel_width, pixel->pixel_height)),
            qtColor(pixel->color));
    }
}

void wmfDrawPie(wmfAPI* api, wmfDrawArc_t* arc) {
    drawArcShape(api, arc, ArcShape::pie);
}

void wmfDrawChord(wmfAPI* api, wmfDrawArc_t* arc) {
    drawArcShape(api, arc, ArcShape::chord);
}

void wmfDrawArc(wmfAPI* api, wmfDrawArc_t* arc) {
    drawArcShape(api, arc, ArcShape::open);
}

void wmfDrawEllipse(wmfAPI* api, wmfDrawArc_t* arc) {
    if (auto* device = wmfPainterDevice(api)) {
        QPainterPath path;
        path.addEllipse(qtRect(arc->TL, arc->BR));
        device->fillAndStroke(api, arc->dc, path);
    }
}

void wmfDrawLine(wmfAPI* api, wmfDrawLine_t* line) {
    if (auto* device = wmfPainterDevice(api)) {
        QPainterPath path(qtPoint(line->from));
        path.lineTo(qtPoint(line->to));
        device->stroke(line->dc, path);
    }
}

void wmfPolyLine(wmfAPI* api, wmfPolyLine_t* line) {
    // A polyline needs at least two points to draw a line.
    if (auto* device = wmfPainterDevice(api); device && line->count > 1) {
        QPainterPath path;
        path.addPolygon(qtPolygon(line->pt, line->count));
        device->stroke(line->dc, path);
    }
}

void wmfDrawPolygon(wmfAPI* api, wmfPolyLine_t* polygon) {
    // A polygon needs at least three points to enclose an area.
    if (auto* device = wmfPainterDevice(api); device && polygon->count > 2) {
        QPainterPath path;
        path.addPolygon(qtPolygon(polygon->pt, polygon->count));
        path.closeSubpath();
        path.setFillRule(fillRule(polygon->dc));
        device->fillAndStroke(api, polygon->dc, path);
    }
}

void wmfDrawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* polygons) {
    auto* device = wmfPainterDevice(api);
    if (!device || !polygons->pt || !polygons->count)
        return;
    QPainterPath path;
    for (unsigned i = 0; i < polygons->npoly; ++i) {
        // Polygons with no points or fewer than three are skipped. The rest go into one path, so
        // the fill rule decides where they overlap.
        if (!polygons->pt[i] || polygons->count[i] < 3)
            continue;
        path.addPolygon(qtPolygon(polygons->pt[i], polygons->count[i]));
        path.closeSubpath();
    }
    path.setFillRule(fillRule(polygons->dc));
    device->fillAndStroke(api, polygons->dc, path);
}

void wmfDrawRectangle(wmfAPI* api, wmfDrawRectangle_t* rectangle) {
    if (auto* device = wmfPainterDevice(api)) {
        QPainterPath path;
        const QRectF rect = qtRect(rectangle->TL, rectangle->BR);
        // width and height are the axes of the corner ellipses, not radii.
        if (rectangle->width > 0 && rectangle->height > 0)
            path.addRoundedRect(rect, rectangle->width / 2, rectangle->height / 2);
        else
            path.addRect(rect);
        device->fillAndStroke(api, rectangle->dc, path);
    }
}
