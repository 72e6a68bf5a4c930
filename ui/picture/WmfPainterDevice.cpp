#include "ui/picture/WmfPainterDevice.h"

#include "ui/picture/WmfPainterCallbacks.h"
#include "ui/picture/WmfPainterStyle.h"

#include <QRegion>

#include <cmath>
#include <utility>

namespace {

// Windows mapping modes in which the window and viewport extents set the
// scale; in the others the scale is fixed and a negative extent flips it.
constexpr unsigned isotropicMapping = 7;
constexpr unsigned anisotropicMapping = 8;

double signedScale(double scale, unsigned mapMode, long windowExtent) {
    const bool fixed = mapMode != isotropicMapping && mapMode != anisotropicMapping;
    return fixed && windowExtent < 0 ? -scale : scale;
}

bool usable(const QRectF& rect) {
    return std::isfinite(rect.width()) && std::isfinite(rect.height()) && rect.width() > 0 &&
           rect.height() > 0;
}

// Where the logical frame lies in the player's device units, by the same
// arithmetic the player applies to every point it hands over.
QRectF deviceFrame(const QRectF& logical, const wmfDC* dc) {
    const double scaleX = signedScale(dc->pixel_width, dc->map_mode, dc->Window.width);
    const double scaleY = signedScale(dc->pixel_height, dc->map_mode, dc->Window.height);
    const auto toDevice = [&](QPointF point) {
        return QPointF((point.x() - dc->Window.Ox) * scaleX, (point.y() - dc->Window.Oy) * scaleY);
    };
    return QRectF(toDevice(logical.topLeft()), toDevice(logical.bottomRight())).normalized();
}

// Lines drawn along the frame's edge stand out of it by half their width,
// and libwmf's estimate of a text's extent may run past it: a drawing that
// stands out by no more than this share of the frame's size still lies
// inside it. A file that draws well outside its header's box (a window of
// its own, in other units or elsewhere) is drawn whole instead.
constexpr double frameSlack = 0.05;

bool framesTheDrawing(const QRectF& frame, const QRectF& drawn) {
    if (!usable(frame))
        return false;
    if (!usable(drawn))
        return true;
    const QRectF slack = frame.adjusted(-frame.width() * frameSlack, -frame.height() * frameSlack,
                                        frame.width() * frameSlack, frame.height() * frameSlack);
    return drawn.left() >= slack.left() && drawn.top() >= slack.top() &&
           drawn.right() <= slack.right() && drawn.bottom() <= slack.bottom();
}

// Whole pixels of the image, as the painter clips: an edge on the middle of
// a pixel or beyond takes it in. A damaged file may place a rectangle far
// beyond any whole number; only the image's part of it counts.
QRect pixelRect(const QRectF& rectangle, const QRectF& image) {
    const QRectF inside = rectangle.intersected(image);
    return QRect(QPoint(qRound(inside.left()), qRound(inside.top())),
                 QPoint(qRound(inside.right()) - 1, qRound(inside.bottom()) - 1));
}

// The player's rectangles come in bands from top to bottom, each from left to
// right, which QRegion adds at its end without merging the whole region again.
QRegion regionOf(const std::vector<QRectF>& rectangles, const QTransform& mapping,
                 const QRectF& image) {
    QRegion region;
    for (const QRectF& rectangle : rectangles)
        region += pixelRect(mapping.mapRect(rectangle), image);
    return region;
}

QPainter::CompositionMode compositionFor(unsigned ropMode) {
    switch (ropMode) {
    case R2_XORPEN:
        return QPainter::RasterOp_SourceXorDestination;
    case R2_MASKPEN:
        return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN:
        return QPainter::RasterOp_SourceOrDestination;
    case R2_NOT:
        return QPainter::RasterOp_NotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

bool fills(const wmfDC* dc) {
    return dc->brush && dc->brush->lbStyle != BS_NULL;
}

bool strokes(const wmfDC* dc) {
    return dc->pen && (dc->pen->lopnStyle & PS_STYLE_MASK) != PS_NULL;
}

} // namespace

WmfPainterDevice::WmfPainterDevice(QImage& image, std::optional<QRectF> logicalFrame,
                                   const wmfD_Rect& playedBounds)
    : image_(image), painter_(&image), logicalFrame_(logicalFrame),
      playedBounds_(QPointF(playedBounds.TL.x, playedBounds.TL.y),
                    QPointF(playedBounds.BR.x, playedBounds.BR.y)) {
    painter_.setRenderHint(QPainter::Antialiasing);
}

QPainter& WmfPainterDevice::painterFor(const wmfDC* dc) {
    if (!mapped_) {
        mapped_ = true;
        const QRectF frame = logicalFrame_ ? deviceFrame(*logicalFrame_, dc) : QRectF();
        mapOnto(framesTheDrawing(frame, playedBounds_) ? frame : playedBounds_);
    }
    if (clipChanged_)
        applyClip();
    painter_.setCompositionMode(compositionFor(dc->ROPmode));
    return painter_;
}

void WmfPainterDevice::mapOnto(const QRectF& frame) {
    if (!usable(frame))
        return;
    painter_.setTransform(
        QTransform::fromTranslate(-frame.left(), -frame.top()) *
        QTransform::fromScale(image_.width() / frame.width(), image_.height() / frame.height()));
}

void WmfPainterDevice::setClip(std::vector<QRectF> rectangles) {
    clip_ = std::move(rectangles);
    clipChanged_ = true;
}

// The region is made in the image's pixels, where the painter keeps it.
void WmfPainterDevice::applyClip() {
    clipChanged_ = false;
    if (clip_.empty()) {
        painter_.setClipping(false);
        return;
    }
    const QTransform mapping = painter_.transform();
    const QRegion region = regionOf(clip_, mapping, QRectF(image_.rect()));
    painter_.resetTransform();
    // An empty region clips everything away, as the player means it to.
    painter_.setClipRegion(region);
    painter_.setTransform(mapping);
}

void WmfPainterDevice::fillAndStroke(wmfAPI* api, const wmfDC* dc, const QPainterPath& path) {
    QPainter& painter = painterFor(dc);
    if (dc->ROPmode == R2_NOP)
        return;
    if (fills(dc)) {
        if (dc->brush->lbStyle == BS_HATCHED && dc->bgmode == OPAQUE)
            painter.fillPath(path, qtColor(dc->bgcolor));
        painter.fillPath(path, qtBrush(api, dc, painter.transform()));
    }
    stroke(dc, path);
}

void WmfPainterDevice::stroke(const wmfDC* dc, const QPainterPath& path) {
    QPainter& painter = painterFor(dc);
    if (dc->ROPmode != R2_NOP && strokes(dc))
        painter.strokePath(path, qtPen(dc));
}

void installWmfPainterDevice(wmfAPI* api) {
    auto* table = static_cast<wmfFunctionReference*>(api->function_reference);
    *table = wmfFunctionReference{};
    table->device_open = [](wmfAPI*) {};
    table->device_close = [](wmfAPI*) {};
    table->device_begin = [](wmfAPI*) {};
    table->device_end = [](wmfAPI*) {};
    // Flood fills need the pixels of the image as drawn so far; the few
    // metafiles that use them lose that part of the picture.
    table->flood_interior = [](wmfAPI*, wmfFlood_t*) {};
    table->flood_exterior = [](wmfAPI*, wmfFlood_t*) {};
    table->draw_pixel = wmfDrawPixel;
    table->draw_pie = wmfDrawPie;
    table->draw_chord = wmfDrawChord;
    table->draw_arc = wmfDrawArc;
    table->draw_ellipse = wmfDrawEllipse;
    table->draw_line = wmfDrawLine;
    table->poly_line = wmfPolyLine;
    table->draw_polygon = wmfDrawPolygon;
    table->draw_polypolygon = wmfDrawPolyPolygon;
    table->draw_rectangle = wmfDrawRectangle;
    table->rop_draw = wmfRopDraw;
    table->bmp_draw = wmfBmpDraw;
    table->bmp_read = wmfBmpRead;
    table->bmp_free = wmfBmpFree;
    table->draw_text = wmfDrawText;
    table->udata_init = [](wmfAPI*, wmfUserData_t*) {};
    table->udata_copy = [](wmfAPI*, wmfUserData_t*) {};
    table->udata_set = [](wmfAPI*, wmfUserData_t*) {};
    table->udata_free = [](wmfAPI*, wmfUserData_t*) {};
    table->region_frame = wmfRegionFrame;
    table->region_paint = wmfRegionPaint;
    table->region_clip = wmfRegionClip;
    api->device_data = nullptr;
}

void attachWmfPainterDevice(wmfAPI* api, WmfPainterDevice* device) {
    api->device_data = device;
}

WmfPainterDevice* wmfPainterDevice(wmfAPI* api) {
    return static_cast<WmfPainterDevice*>(api->device_data);
}
