/*
 * Handles the player's region records, each given as a list of rectangles in device units. Framing
 * and painting draw at once through the device's painter. Clipping is only handed to the device,
 * which turns it into the painter's clip region on the next drawing call.
 */
#include "ui/picture/WmfPainterCallbacks.h"
#include "ui/picture/WmfPainterDevice.h"
#include "ui/picture/WmfPainterStyle.h"

#include <utility>
#include <vector>

namespace {

// Normalized, so corners given in either order make the same rectangle.
QRectF regionRect(const wmfPolyRectangle_t* rectangles, unsigned i) {
    const wmfD_Coord& topLeft = rectangles->TL[i];
    const wmfD_Coord& bottomRight = rectangles->BR[i];
    return QRectF(QPointF(topLeft.x, topLeft.y), QPointF(bottomRight.x, bottomRight.y))
        .normalized();
}

QPainterPath regionPath(const wmfPolyRectangle_t* rectangles) {
    QPainterPath path;
    for (unsigned i = 0; i < rectangles->count; ++i)
        path.addRect(regionRect(rectangles, i));
    // simplified merges overlapping rectangles into one outline, so the region fills as a single
    // shape.
    return path.simplified();
}

} // namespace

// A frame of the given thickness just outside each rectangle, in the pen's
// colour.
void wmfRegionFrame(wmfAPI* api, wmfPolyRectangle_t* rectangles) {
    auto* device = wmfPainterDevice(api);
    if (!device || !rectangles->dc->pen)
        return;
    QPainterPath frame;
    // Under odd-even filling the inner rectangle cuts a hole in the outer one. For example, an
    // inner edge at 10 to 20 with width 2 leaves a ring from 8 to 22.
    frame.setFillRule(Qt::OddEvenFill);
    for (unsigned i = 0; i < rectangles->count; ++i) {
        const QRectF inner = regionRect(rectangles, i);
        frame.addRect(inner.adjusted(-rectangles->width, -rectangles->height, rectangles->width,
                                     rectangles->height));
        frame.addRect(inner);
    }
    device->painterFor(rectangles->dc).fillPath(frame, qtColor(rectangles->dc->pen->lopnColor));
}

void wmfRegionPaint(wmfAPI* api, wmfPolyRectangle_t* rectangles) {
    auto* device = wmfPainterDevice(api);
    // Without a brush there is nothing to paint with.
    if (!device || !rectangles->dc->brush)
        return;
    QPainter& painter = device->painterFor(rectangles->dc);
    painter.fillPath(regionPath(rectangles), qtBrush(api, rectangles->dc, painter.transform()));
}

// No rectangles lift the clipping.
void wmfRegionClip(wmfAPI* api, wmfPolyRectangle_t* rectangles) {
    auto* device = wmfPainterDevice(api);
    if (!device)
        return;
    // A count of zero leaves the list empty, which the device reads as no clipping.
    std::vector<QRectF> clip;
    clip.reserve(rectangles->count);
    for (unsigned i = 0; i < rectangles->count; ++i)
        clip.push_back(regionRect(rectangles, i));
    device->setClip(std::move(clip));
}
