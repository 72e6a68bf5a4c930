#include "ui/picture/EmbeddedExif.h"

#include "ui/picture/ByteFields.h"

namespace {

constexpr qsizetype pngSignatureSize = 8;
constexpr qsizetype webpHeaderSize = 12; // "RIFF", the size, "WEBP"

} // namespace

// Chunks: a big-endian length, the type, the data and a check sum.
QByteArray pngExifData(const QByteArray& png) {
    qsizetype at = pngSignatureSize;
    while (at + 12 <= png.size()) {
        const qsizetype length = bigEndian(png, at, 4);
        if (length > png.size() - at - 12)
            return {};
        if (png.mid(at + 4, 4) == "eXIf")
            return png.mid(at + 8, length);
        at += 12 + length;
    }
    return {};
}

// Chunks: the type, a little-endian size and the data, padded to an even size.
QByteArray webpExifData(const QByteArray& webp) {
    if (!webp.startsWith("RIFF") || webp.mid(8, 4) != "WEBP")
        return {};
    qsizetype at = webpHeaderSize;
    while (at + 8 <= webp.size()) {
        const qsizetype size = littleEndian(webp, at + 4, 4);
        if (size > webp.size() - at - 8)
            return {};
        if (webp.mid(at, 4) == "EXIF")
            return webp.mid(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return {};
}
