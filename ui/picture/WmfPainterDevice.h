#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "ui/picture/LibWmf.h"

#include <optional>
#include <vector>

// libwmf's player hands every drawing call of a metafile to a device layer of
// the caller's choice; this one draws with QPainter onto an image. The player
// works in its own device units, which the painter's transform maps onto the
// image.
class WmfPainterDevice {
public:
    // logicalFrame is the placeable header's bounding box, in the metafile's
    // logical units. It fills the image when everything drawn lies inside it;
    // otherwise, or without one, playedBounds (what wmf_scan found drawn)
    // fills the image, as libwmf's own players draw a metafile.
    WmfPainterDevice(QImage& image, std::optional<QRectF> logicalFrame,
                     const wmfD_Rect& playedBounds);

    // The painter, mapped onto the image once the first drawing call has told
    // where the frame lies in device units, and clipped as last set.
    QPainter& painterFor(const wmfDC* dc);

    // The clipping as the player holds it, in its device units: rectangles
    // that do not overlap, or none for no clipping. A metafile may change it
    // thousands of times between two drawings, so it reaches the painter
    // only when something is drawn.
    void setClip(std::vector<QRectF> rectangles);

    // Fills with the brush and outlines with the pen, as each is set.
    void fillAndStroke(wmfAPI* api, const wmfDC* dc, const QPainterPath& path);
    void stroke(const wmfDC* dc, const QPainterPath& path);

    // The player splits a text drawn with explicit character widths into
    // single bytes, which would cut a double-byte character in two: its lead
    // byte waits here for the byte that follows it.
    struct LeadByte {
        char byte = 0;
        wmfD_Coord point{};
    };
    std::optional<LeadByte> heldLeadByte;

private:
    void mapOnto(const QRectF& deviceFrame);
    void applyClip();

    QImage& image_;
    QPainter painter_;
    std::optional<QRectF> logicalFrame_;
    QRectF playedBounds_;
    bool mapped_ = false;
    std::vector<QRectF> clip_;
    bool clipChanged_ = false;
};

// Given to wmf_api_create (WMF_OPT_FUNCTION): fills libwmf's function table.
// The device itself is attached afterwards with attachWmfPainterDevice.
void installWmfPainterDevice(wmfAPI* api);
void attachWmfPainterDevice(wmfAPI* api, WmfPainterDevice* device);

// The device attached to api, or null while none is.
WmfPainterDevice* wmfPainterDevice(wmfAPI* api);
