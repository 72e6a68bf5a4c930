#include "ui/picture/MetafileText.h"
#include "ui/picture/OutlinedText.h"
#include "ui/picture/WmfPainterCallbacks.h"
#include "ui/picture/WmfPainterDevice.h"
#include "ui/picture/WmfPainterStyle.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// The font is laid out at this pixel size and scaled to the record's height.
constexpr int layoutPixelSize = 100;
// What a font of height 0 (the default size) is drawn at, in logical units.
constexpr double defaultLogicalHeight = 12;
constexpr int boldWeight = 600;

QFont qtFont(const wmfFont& font) {
    QFont qt;
    if (font.lfFaceName)
        qt.setFamily(metafileText(QByteArray(font.lfFaceName), font.lfCharSet));
    qt.setPixelSize(layoutPixelSize);
    qt.setBold(font.lfWeight >= boldWeight);
    qt.setItalic(font.lfItalic);
    qt.setUnderline(font.lfUnderline);
    qt.setStrikeOut(font.lfStrikeOut);
    return qt;
}

// A negative height gives the characters' own height, a positive one the
// height of their cell, leading included.
double layoutScale(const wmfDC* dc, const QFontMetricsF& metrics) {
    const int logicalHeight = static_cast<std::int16_t>(dc->font->lfHeight);
    const double deviceHeight =
        (logicalHeight == 0 ? defaultLogicalHeight : std::abs(logicalHeight)) *
        std::abs(dc->pixel_height);
    const double layoutHeight = logicalHeight > 0 ? metrics.height() : layoutPixelSize;
    return deviceHeight / layoutHeight;
}

// The bytes to draw and where; nothing when a lead byte waits for its trail.
std::optional<std::pair<QByteArray, wmfD_Coord>> takeBytes(WmfPainterDevice& device,
                                                           const wmfDrawText_t* text) {
    QByteArray bytes(text->str);
    wmfD_Coord point = text->pt;
    if (!readsAsCp932(text->dc->font->lfCharSet))
        return std::pair{bytes, point};
    if (device.heldLeadByte) {
        bytes.prepend(device.heldLeadByte->byte);
        point = device.heldLeadByte->point;
        device.heldLeadByte.reset();
    }
    if (bytes.size() == 1 && isCp932LeadByte(bytes[0])) {
        device.heldLeadByte = WmfPainterDevice::LeadByte{bytes[0], point};
        return std::nullopt;
    }
    return std::pair{bytes, point};
}

void applyTextRecordRect(QPainter& painter, const wmfDrawText_t* text) {
    const QRectF rect =
        QRectF(QPointF(text->TL.x, text->TL.y), QPointF(text->BR.x, text->BR.y)).normalized();
    if (rect.isEmpty())
        return;
    if (text->flags & ETO_OPAQUE)
        painter.fillRect(rect, qtColor(text->dc->bgcolor));
    if (text->flags & ETO_CLIPPED)
        painter.setClipRect(rect, Qt::IntersectClip);
}

} // namespace

// The player has already moved the point to the start of the baseline.
void wmfDrawText(wmfAPI* api, wmfDrawText_t* text) {
    auto* device = wmfPainterDevice(api);
    if (!device || !text->str || !text->dc->font)
        return;
    const auto bytes = takeBytes(*device, text);
    if (!bytes)
        return;
    const wmfFont& font = *text->dc->font;
    const QString string = metafileText(bytes->first, font.lfCharSet);
    const QFont qtFont = ::qtFont(font);
    const QFontMetricsF metrics(qtFont);
    QPainter& painter = device->painterFor(text->dc);
    painter.save();
    applyTextRecordRect(painter, text);
    painter.translate(bytes->second.x, bytes->second.y);
    painter.rotate(-font.lfEscapement / 10.0);
    const double scale = layoutScale(text->dc, metrics);
    painter.scale(scale, scale);
    if (text->dc->bgmode == OPAQUE)
        painter.fillRect(
            QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(string), metrics.height()),
            qtColor(text->dc->bgcolor));
    painter.setPen(qtColor(text->dc->textcolor));
    drawTextStretchedSafely(painter, qtFont, string);
    painter.restore();
}
