/*
 * Writes an uncompressed 16- or 32-bit BMP in memory: a 14-byte file header, an info header of the
 * requested size, mask words after the header when it is a 40-byte one, then pixel rows padded to
 * four bytes. Rows are stored bottom-up unless topDown is set, which stores a negative height
 * instead.
 */
#include "tests/support/BitmapWriter.h"

#include "tests/support/FileFields.h"

namespace {

constexpr qsizetype fileHeaderSize = 14;

// Headers of 56 bytes or more hold four masks and those of 52 or more hold three. A 40-byte header
// gets three masks for compression 3, four for 6, and none otherwise.
int maskFieldCount(const BitFieldBitmap& bitmap) {
    if (bitmap.headerSize >= 56)
        return 4;
    if (bitmap.headerSize >= 52)
        return 3;
    switch (bitmap.compression) {
    case 3:
        return 3;
    case 6:
        return 4;
    default:
        return 0;
    }
}

QByteArray rowBytes(const BitFieldBitmap& bitmap, int row) {
    const int pixelBytes = bitmap.bitCount / 8;
    // Each row is padded to a multiple of four bytes; for example, 3 pixels at 16 bits take 6
    // bytes, padded to 8.
    QByteArray bytes((qsizetype(bitmap.width) * pixelBytes + 3) / 4 * 4, '\0');
    for (int x = 0; x < bitmap.width; ++x) {
        const std::uint32_t pixel = bitmap.pixels[std::size_t(row) * bitmap.width + x];
        for (int i = 0; i < pixelBytes; ++i)
            bytes[x * pixelBytes + i] = char(pixel >> (8 * i));
    }
    return bytes;
}

} // namespace

QByteArray bitFieldBitmapBytes(const BitFieldBitmap& bitmap) {
    // Height is derived from the pixel count, so pixels must hold whole rows of width words.
    const int height = int(bitmap.pixels.size()) / bitmap.width;
    const qsizetype masksAfterHeader = bitmap.headerSize == 40 ? 4 * maskFieldCount(bitmap) : 0;
    const qsizetype pixelsAt = fileHeaderSize + bitmap.headerSize + masksAfterHeader;
    QByteArray bytes(pixelsAt, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(bytes, 10, std::uint32_t(pixelsAt));
    putU32(bytes, 14, bitmap.headerSize);
    putU32(bytes, 18, std::uint32_t(bitmap.width));
    putU32(bytes, 22, std::uint32_t(bitmap.topDown ? -height : height));
    putU16(bytes, 26, 1);
    putU16(bytes, 28, std::uint16_t(bitmap.bitCount));
    putU32(bytes, 30, bitmap.compression);
    // Masks always start 40 bytes into the info header, which lies inside the larger headers and
    // just after a 40-byte one.
    for (int i = 0; i < maskFieldCount(bitmap); ++i)
        putU32(bytes, fileHeaderSize + 40 + 4 * i, bitmap.masks[std::size_t(i)]);
    for (int y = 0; y < height; ++y)
        bytes.append(rowBytes(bitmap, bitmap.topDown ? y : height - 1 - y));
    // The file size is filled in last, once every row has been appended.
    putU32(bytes, 2, std::uint32_t(bytes.size()));
    return bytes;
}
