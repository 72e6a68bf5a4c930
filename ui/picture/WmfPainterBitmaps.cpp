/*
 * Bitmap and raster-operation callbacks for libwmf, drawing with the painter of the attached
 * WmfPainterDevice. wmfBmpRead hands a bitmap to libwmf's reader only after its header passes the
 * memory limit, and wmfBmpFree frees only a bitmap that has data. Both draw callbacks do nothing
 * when no device is attached.
 */
#include "ui/picture/ByteFields.h"
#include "ui/picture/PictureErrors.h"
#include "ui/picture/WmfPainterCallbacks.h"
#include "ui/picture/WmfPainterDevice.h"
#include "ui/picture/WmfPainterStyle.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// libwmf sizes a bitmap's pixels by its header alone, so a header declaring
// more than the memory limit allows is refused before libwmf reads it.
bool bitmapHeaderFits(const wmfBMP_Read_t* bitmap) {
    const unsigned char* bytes = bitmap->buffer;
    constexpr int coreHeaderSize = 12;
    constexpr int infoHeaderSize = 40;
    if (!bytes || bitmap->length < coreHeaderSize)
        return false;
    // The header's first four bytes give its size, which tells the 12-byte core header from the
    // info header of 40 bytes or more.
    const std::uint32_t headerSize = littleEndianAt(bytes, 4);
    if (headerSize == coreHeaderSize)
        return fitsPictureMemoryLimit(littleEndianAt(bytes + 4, 2), littleEndianAt(bytes + 6, 2));
    return headerSize >= infoHeaderSize && bitmap->length >= infoHeaderSize &&
           fitsPictureMemoryLimit(
               static_cast<std::int32_t>(littleEndianAt(bytes + 4, 4)),
               std::llabs(static_cast<std::int32_t>(littleEndianAt(bytes + 8, 4))));
}

QPainter::CompositionMode bitmapComposition(std::uint32_t rop) {
    switch (rop) {
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY:
        return QPainter::RasterOp_NotSource;
    default:
        // Every other raster operation draws the bitmap over what is already there.
        return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

void wmfBmpRead(wmfAPI* api, wmfBMP_Read_t* bitmap) {
    // Reset first, so a refused header leaves a bitmap without data, which wmfBmpFree then skips.
    bitmap->bmp = wmfBMP{};
    if (bitmapHeaderFits(bitmap))
        wmf_ipa_bmp_read(api, bitmap);
}

void wmfBmpFree(wmfAPI* api, wmfBMP* bitmap) {
    if (bitmap->data)
        wmf_ipa_bmp_free(api, bitmap);
}

void wmfBmpDraw(wmfAPI* api, wmfBMP_Draw_t* bitmap) {
    auto* device = wmfPainterDevice(api);
    if (!device)
        return;
    const QImage image = qtImage(
        api, bitmap->bmp, QRect(bitmap->crop.x, bitmap->crop.y, bitmap->crop.w, bitmap->crop.h));
    if (image.isNull())
        return;
    // Example: 200 source pixels with a pixel_width of -0.5 span 100 units; abs keeps the size
    // positive.
    const QSizeF size(std::abs(bitmap->pixel_width) * image.width(),
                      std::abs(bitmap->pixel_height) * image.height());
    QPainter& painter = device->painterFor(bitmap->dc);
    // save and restore keep the composition mode from carrying over to later records drawn with
    // the same painter.
    painter.save();
    painter.setCompositionMode(bitmapComposition(bitmap->type));
    painter.drawImage(QRectF(QPointF(bitmap->pt.x, bitmap->pt.y), size), image);
    painter.restore();
}

// A rectangle filled by raster operation alone, without a source bitmap.
void wmfRopDraw(wmfAPI* api, wmfROP_Draw_t* rop) {
    auto* device = wmfPainterDevice(api);
    if (!device)
        return;
    // normalized gives a rectangle of positive size whatever order the corners come in.
    const QRectF rect =
        QRectF(QPointF(rop->TL.x, rop->TL.y), QPointF(rop->BR.x, rop->BR.y)).normalized();
    QPainter& painter = device->painterFor(rop->dc);
    painter.save();
    switch (rop->ROP) {
    case BLACKNESS:
        painter.fillRect(rect, Qt::black);
        break;
    case WHITENESS:
        painter.fillRect(rect, Qt::white);
        break;
    case DSTINVERT:
        // RasterOp_NotDestination ignores the source, so black only gives fillRect something to
        // draw.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(rect, Qt::black);
        break;
    case PATINVERT:
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // The device context's brush, built against the painter's current transform.
        painter.fillRect(rect, qtBrush(api, rop->dc, painter.transform()));
        break;
    case PATCOPY:
        painter.fillRect(rect, qtBrush(api, rop->dc, painter.transform()));
        break;
    // Other raster operations draw nothing.
    default:
        break;
    }
    painter.restore();
}
