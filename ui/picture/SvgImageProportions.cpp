/*
 * Rewrites each <image> tag in SVG text so that its x, y, width and height match the embedded
 * bitmap's proportions, centred in the old box. withBitmapsInProportion cuts out each tag.
 * inProportion reads the bitmap's size from its base64 data and the box's four numbers, then
 * setNumberAttribute writes the fitted ones back in place. A tag that lacks any of these is copied
 * unchanged.
 */
#include "ui/picture/SvgImageProportions.h"

#include <QBuffer>
#include <QImageReader>
#include <QRectF>

#include <optional>

namespace {

// Offset and length of an attribute's value inside the tag, between its quotes.
struct AttributeValue {
    qsizetype at = 0;
    qsizetype length = 0;
};

// Where the value of name="..." lies within the tag.
std::optional<AttributeValue> attributeValue(const QByteArray& tag, const QByteArray& name) {
    // The leading space keeps "x" from matching the end of another name such as "max". Only
    // double-quoted values are found, and the first match wins.
    const QByteArray key = ' ' + name + "=\"";
    const qsizetype keyAt = tag.indexOf(key);
    if (keyAt < 0)
        return std::nullopt;
    const qsizetype at = keyAt + key.size();
    const qsizetype end = tag.indexOf('"', at);
    if (end < 0)
        return std::nullopt;
    return AttributeValue{at, end - at};
}

std::optional<double> numberAttribute(const QByteArray& tag, const QByteArray& name) {
    const auto value = attributeValue(tag, name);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const double number = tag.mid(value->at, value->length).toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

void setNumberAttribute(QByteArray& tag, const QByteArray& name, double number) {
    if (const auto value = attributeValue(tag, name))
        tag.replace(value->at, value->length, QByteArray::number(number, 'f', 4));
}

// The size the bitmap's own header states; libemf2svg embeds PNG and JPEG.
QSize embeddedBitmapSize(const QByteArray& tag) {
    const auto link = attributeValue(tag, "xlink:href");
    if (!link)
        return {};
    const QByteArray base64Marker = ";base64,";
    const qsizetype marker = tag.indexOf(base64Marker, link->at);
    // The marker must lie inside the href value, not in a later attribute.
    if (marker < 0 || marker >= link->at + link->length)
        return {};
    const qsizetype dataAt = marker + base64Marker.size();
    QByteArray data = QByteArray::fromBase64(tag.mid(dataAt, link->at + link->length - dataAt));
    QBuffer buffer(&data);
    // A bitmap that cannot be read gives an invalid size, which inProportion treats as empty, so
    // the tag stays unchanged.
    return QImageReader(&buffer).size();
}

QByteArray inProportion(QByteArray tag) {
    const QSize bitmap = embeddedBitmapSize(tag);
    const auto x = numberAttribute(tag, "x");
    const auto y = numberAttribute(tag, "y");
    const auto width = numberAttribute(tag, "width");
    const auto height = numberAttribute(tag, "height");
    if (bitmap.isEmpty() || !x || !y || !width || !height || !(*width > 0 && *height > 0))
        return tag;
    const QRectF box(*x, *y, *width, *height);
    // Example: a 200×100 bitmap in a 100×100 box at 0,0 fits as 100×50, centred at 50,50, so y
    // becomes 25.0000 and height 50.0000.
    QRectF fitted(QPointF(), QSizeF(bitmap).scaled(box.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    setNumberAttribute(tag, "x", fitted.x());
    setNumberAttribute(tag, "y", fitted.y());
    setNumberAttribute(tag, "width", fitted.width());
    setNumberAttribute(tag, "height", fitted.height());
    return tag;
}

} // namespace

QByteArray withBitmapsInProportion(const QByteArray& svg) {
    const QByteArray imageStart = "<image ";
    if (!svg.contains(imageStart))
        return svg;
    QByteArray result;
    result.reserve(svg.size());
    qsizetype from = 0;
    for (qsizetype start = svg.indexOf(imageStart); start >= 0;
         start = svg.indexOf(imageStart, from)) {
        // An <image without a closing '>' ends the loop; the rest, that tag included, is copied as
        // is.
        const qsizetype end = svg.indexOf('>', start);
        if (end < 0)
            break;
        result += svg.mid(from, start - from);
        result += inProportion(svg.mid(start, end + 1 - start));
        from = end + 1;
    }
    result += svg.mid(from);
    return result;
}
