/*
 * Decodes mask-described 16- and 32-bit pixels into a QImage. Each mask becomes a Channel that
 * shifts its bits down and scales them to 0..255. A zero alpha mask gives an opaque RGB32 image,
 * any other an ARGB32 one. Checking that the masks are contiguous is a separate call from
 * decoding.
 */
#include "ui/picture/BitmapBitFields.h"

#include "ui/picture/ByteFields.h"

#include <bit>

namespace {

// One channel's mask, and the factor that takes its largest value to 255: a
// 1-bit channel is 0 or 255 and an 11-bit one reaches 255 too, where shifting
// alone would leave it dark or black.
class Channel {
public:
    // Mask 0x03E0 gives shift 5, a largest value of 31 and a scale of 255/31, about 8.23, so 31
    // maps to 255.
    explicit Channel(std::uint32_t mask)
        : mask(mask), shift(mask ? std::countr_zero(mask) : 0),
          scale(mask ? 255.0 / double(mask >> shift) : 0.0) {}

    bool present() const { return mask != 0; }
    int valueOf(std::uint32_t pixel) const {
        // Adding 0.5 before truncating rounds to nearest: 16 × 8.23 ≈ 131.6 becomes 132.
        return int(double((pixel & mask) >> shift) * scale + 0.5);
    }

private:
    std::uint32_t mask;
    int shift;
    double scale;
};

bool isContiguous(std::uint32_t mask) {
    if (mask == 0)
        return true;
    // Once the trailing zeros are shifted out, a contiguous run plus one is a power of two that
    // shares no bits with it: 0x1F & 0x20 is 0, but 0x1B & 0x1C is 0x18.
    const std::uint32_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

} // namespace

BitFieldMasks defaultBitFieldMasks(int bitCount) {
    if (bitCount == 16)
        return {0x7C00, 0x03E0, 0x001F, 0};
    return {0xFF0000, 0xFF00, 0xFF, 0};
}

bool bitFieldMasksAreContiguous(const BitFieldMasks& masks) {
    return isContiguous(masks.red) && isContiguous(masks.green) && isContiguous(masks.blue) &&
           isContiguous(masks.alpha);
}

QImage decodeBitFieldPixels(const BitFieldRows& rows, QSize size, const BitFieldMasks& masks) {
    const Channel red(masks.red), green(masks.green), blue(masks.blue), alpha(masks.alpha);
    QImage image(size, alpha.present() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int pixelBytes = rows.bitCount / 8;
    for (int y = 0; y < size.height(); ++y) {
        // Bottom-up rows hold the image's last row first.
        const int storedRow = rows.topDown ? y : size.height() - 1 - y;
        const char* source = rows.first + rows.stride * storedRow;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, source += pixelBytes) {
            const std::uint32_t pixel = littleEndianAt(source, pixelBytes);
            line[x] = qRgba(red.valueOf(pixel), green.valueOf(pixel), blue.valueOf(pixel),
                            alpha.present() ? alpha.valueOf(pixel) : 255);
        }
    }
    return image;
}
