/*
 * Tests decodeBitmap on bitmaps that bitFieldBitmapBytes builds from a BitFieldBitmap description
 * of masks, header size, compression, bit count and pixels. The tests cover how a masked value is
 * scaled to 0–255, where each header kind's masks are read, uncompressed pixels keeping their
 * fixed layout, both row orders, refusal of unreadable masks, and palette bitmaps with 52- and
 * 56-byte headers. Damaged files go through expectBitmapVerdicts. Their changes use the usual BMP
 * offsets: 2 for the file size, 10 for the pixel offset, 14 for the header size, 28 for the bit
 * count and 30 for the compression.
 */
#include "tests/picture/BitmapVerdicts.h"
#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/BitmapWriter.h"
#include "tests/support/PictureSamples.h"
#include "ui/picture/ByteFields.h"
#include "ui/picture/PictureDecoders.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Values of the compression field: uncompressed, bit fields, and bit fields with an alpha mask.
constexpr std::uint32_t plainPixels = 0;
constexpr std::uint32_t bitFields = 3;
constexpr std::uint32_t alphaBitFields = 6;

// A failed decode is recorded and gives an invalid QColor, so the caller's colour checks then fail
// as well.
QColor onlyPixelOf(const BitFieldBitmap& bitmap) {
    const PictureLoad load = decodeBitmap(bitFieldBitmapBytes(bitmap));
    EXPECT_TRUE(load.ok()) << load.error.toStdString();
    return load.ok() ? load.image.pixelColor(0, 0) : QColor();
}

// A channel of any width reaches the full range: a value is scaled by
// 255 / (largest value), not shifted into eight bits.
TEST(BitmapBitFields, EveryMaskWidthScalesItsChannelToTheFullRange) {
    // Red is the only channel with a mask here, so green and blue must come out 0, and with no
    // alpha mask the pixel stays opaque. For 5 bits holding 16 of 31, 16 × 255 / 31 = 131.6 rounds
    // to 132, where a shift would give 128. For 1024 of 2047, the result is 127.56, which rounds
    // to 128.
    const struct {
        const char* name;
        int bitCount;
        std::uint32_t redMask;
        std::uint32_t pixel;
        int red;
    } cases[] = {
        {"1 bit set", 32, 0x00000001, 0x00000001, 255},
        {"1 bit clear", 32, 0x00000001, 0x00000000, 0},
        {"2 bits at the top, 1 of 3", 32, 0xC0000000, 0x40000000, 85},
        {"2 bits of a 16-bit pixel, 2 of 3", 16, 0x0003, 0x0002, 170},
        {"5 bits, 16 of 31", 16, 0x7C00, 0x4000, 132},
        {"8 bits keep their value", 32, 0x0000FF00, 0x0000AB00, 0xAB},
        {"11 bits full", 32, 0xFFE00000, 0xFFE00000, 255},
        {"11 bits, 1024 of 2047", 32, 0xFFE00000, 0x80000000, 128},
        {"18 bits, half way", 32, 0x03FFFF00, 0x02000000, 128},
        {"32 bits full", 32, 0xFFFFFFFF, 0xFFFFFFFF, 255},
        {"32 bits, a quarter", 32, 0xFFFFFFFF, 0x40000000, 64},
    };
    for (const auto& c : cases) {
        BitFieldBitmap bitmap;
        bitmap.bitCount = c.bitCount;
        bitmap.masks = {c.redMask, 0, 0, 0};
        bitmap.pixels = {c.pixel};
        const QColor colour = onlyPixelOf(bitmap);
        EXPECT_EQ(c.red, colour.red()) << c.name;
        EXPECT_EQ(0, colour.green() + colour.blue()) << c.name;
        EXPECT_EQ(255, colour.alpha()) << c.name;
    }
}

// The channels in an unusual order, so that only reading the masks (not a
// guess at the usual layout) gives the colour; alpha where the header kind
// holds an alpha mask, opaque where it holds none.
TEST(BitmapBitFields, EachHeaderKindReadsItsMasksWhereTheyLie) {
    // Red lies in the lowest byte and alpha in the highest, so the pixel 0x80C04020 reads as red
    // 0x20, green 0x40, blue 0xC0 and alpha 0x80.
    const std::array<std::uint32_t, 4> swapped = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
    const QColor withAlpha(0x20, 0x40, 0xC0, 0x80);
    const QColor opaque(0x20, 0x40, 0xC0);
    // The plain 40-byte header and the 52-byte header hold no alpha mask, so those cases stay
    // opaque. Alpha bit fields, or a header of 56 bytes or more, bring the alpha mask with them.
    const struct {
        const char* name;
        std::uint32_t headerSize;
        std::uint32_t compression;
        QColor colour;
    } cases[] = {
        {"masks after the 40-byte header", 40, bitFields, opaque},
        {"alpha bit fields after the 40-byte header", 40, alphaBitFields, withAlpha},
        {"52-byte header", 52, bitFields, opaque},
        {"56-byte header", 56, bitFields, withAlpha},
        {"108-byte header", 108, bitFields, withAlpha},
        {"124-byte header", 124, bitFields, withAlpha},
        {"alpha bit fields in a 124-byte header", 124, alphaBitFields, withAlpha},
    };
    for (const auto& c : cases) {
        BitFieldBitmap bitmap;
        bitmap.headerSize = c.headerSize;
        bitmap.compression = c.compression;
        bitmap.masks = swapped;
        bitmap.pixels = {0x80C04020};
        EXPECT_EQ(c.colour.rgba(), onlyPixelOf(bitmap).rgba()) << c.name;
    }
}

// Plain 16- and 32-bit pixels have one fixed colour layout whatever masks a
// larger header carries. The spare byte of a 32-bit pixel is alpha only where
// the header has an alpha mask.
TEST(BitmapBitFields, PlainPixelsKeepTheFixedColourLayout) {
    // Under the masks, 0xFC00 would read as blue and 0x7F102030 would have red 0x30. The fixed
    // layouts are 5-5-5 for 16 bits and 8-8-8 for 32, which give full red and red 0x10, with the
    // top spare bit ignored.
    const std::array<std::uint32_t, 4> swapped16 = {0x001F, 0x03E0, 0x7C00, 0x8000};
    const std::array<std::uint32_t, 4> swapped32 = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
    const struct {
        const char* name;
        int bitCount;
        std::uint32_t headerSize;
        std::array<std::uint32_t, 4> masks;
        std::uint32_t pixel;
        QColor colour;
    } cases[] = {
        {"16-bit, spare bit set", 16, 40, {}, 0xFC00, QColor(255, 0, 0)},
        {"16-bit under a 56-byte header", 16, 56, swapped16, 0xFC00, QColor(255, 0, 0)},
        {"16-bit under a 124-byte header", 16, 124, swapped16, 0xFC00, QColor(255, 0, 0)},
        {"32-bit, spare byte set", 32, 40, {}, 0x7F102030, QColor(0x10, 0x20, 0x30)},
        {"32-bit under a 52-byte header", 32, 52, swapped32, 0x7F102030, QColor(0x10, 0x20, 0x30)},
        {"32-bit under a 56-byte header", 32, 56, swapped32, 0x7F102030,
         QColor(0x10, 0x20, 0x30, 0x7F)},
        {"32-bit under a 124-byte header", 32, 124, swapped32, 0x7F102030,
         QColor(0x10, 0x20, 0x30, 0x7F)},
    };
    for (const auto& c : cases) {
        BitFieldBitmap bitmap;
        bitmap.headerSize = c.headerSize;
        bitmap.compression = plainPixels;
        bitmap.bitCount = c.bitCount;
        bitmap.masks = c.masks;
        bitmap.pixels = {c.pixel};
        EXPECT_EQ(c.colour.rgba(), onlyPixelOf(bitmap).rgba()) << c.name;
    }
}

TEST(BitmapBitFields, RowsRunFromTheBottomUnlessTheHeightIsNegative) {
    // The same pixel list must give red on the top row and blue on the bottom one with either row
    // order, so the helper writes the rows in the file's order and the decoder must undo it.
    for (bool topDown : {false, true}) {
        BitFieldBitmap bitmap;
        bitmap.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
        bitmap.width = 2;
        bitmap.topDown = topDown;
        bitmap.pixels = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF};
        const PictureLoad load = decodeBitmap(bitFieldBitmapBytes(bitmap));
        ASSERT_TRUE(load.ok()) << load.error.toStdString();
        EXPECT_EQ(QSize(2, 2), load.image.size());
        EXPECT_TRUE(pixelNear(load.image, {1, 0}, Qt::red)) << "top down " << topDown;
        EXPECT_TRUE(pixelNear(load.image, {1, 1}, Qt::blue)) << "top down " << topDown;
    }
}

TEST(BitmapBitFields, BitmapsWhoseMasksCannotBeReadAreRefused) {
    // Three pixels wide and six pixels in all, which makes two rows.
    BitFieldBitmap sound;
    sound.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    sound.width = 3;
    sound.pixels = {1, 2, 3, 4, 5, 6};
    const QByteArray good = bitFieldBitmapBytes(sound);
    const auto withMasks = [&](std::array<std::uint32_t, 4> masks, std::uint32_t compression) {
        BitFieldBitmap bitmap = sound;
        bitmap.masks = masks;
        bitmap.compression = compression;
        return bitFieldBitmapBytes(bitmap);
    };
    // Only the case marked true must decode. "Pixels over the masks" puts the pixel offset at 58,
    // inside the masks that start at 14 + 40 = 54. The gapped masks have bits that do not run
    // together.
    const DamageCase cases[] = {
        {"sound", good, true},
        {"a mask with a gap", withMasks({0x00F0F000, 0x0000000F, 0x000F0000, 0}, bitFields)},
        {"an alpha mask with a gap",
         withMasks({0xFF, 0xFF00, 0xFF0000, 0x81000000}, alphaBitFields)},
        {"pixels over the masks", changedCopy(good, [](QByteArray& b) { putU32(b, 10, 58); })},
        {"bit fields on 24-bit pixels",
         changedCopy(good, [](QByteArray& b) { putU16(b, 28, 24); })},
        {"alpha bit fields on 8-bit pixels", changedCopy(good,
                                                         [](QByteArray& b) {
                                                             putU16(b, 28, 8);
                                                             putU32(b, 30, alphaBitFields);
                                                         })},
        {"last row cut short", good.chopped(1)},
    };
    expectBitmapVerdicts(cases);
}

// The 52- and 56-byte headers' masks mean nothing to palette pixels, but such
// a file is a sound bitmap all the same.
QByteArray withLargerInfoHeader(const QByteArray& bitmap, std::uint32_t headerSize) {
    // Inserts zero bytes straight after the 40-byte info header, which ends at 14 + 40 = 54, so
    // the palette moves back as well. The file size, the pixel offset and the header size are then
    // set to match. For 52 bytes, 12 zeros go in and the pixel offset grows by 12.
    const qsizetype added = headerSize - 40;
    QByteArray bytes = bitmap;
    bytes.insert(14 + 40, QByteArray(added, '\0'));
    putU32(bytes, 2, std::uint32_t(bytes.size()));
    putU32(bytes, 10, std::uint32_t(littleEndian(bitmap, 10, 4) + added));
    putU32(bytes, 14, headerSize);
    return bytes;
}

TEST(BitmapBitFields, PaletteBitmapsWithTheRarerHeaderSizesShow) {
    // Green on the left half and near-white on the right. After conversion to Indexed8, Qt writes
    // a palette bitmap.
    QImage image = flatImage(40, 30, QColor(20, 160, 90));
    QPainter(&image).fillRect(20, 0, 20, 30, QColor(250, 250, 250));
    const QByteArray indexed = qtImageBytes(image.convertToFormat(QImage::Format_Indexed8), "bmp");
    for (std::uint32_t headerSize : {52u, 56u}) {
        const PictureLoad load = decodeBitmap(withLargerInfoHeader(indexed, headerSize));
        ASSERT_TRUE(load.ok()) << headerSize << ": " << load.error.toStdString();
        EXPECT_EQ(QSize(40, 30), load.image.size());
        EXPECT_TRUE(pixelNear(load.image, {5, 15}, QColor(20, 160, 90))) << headerSize;
        EXPECT_TRUE(pixelNear(load.image, {35, 15}, QColor(250, 250, 250))) << headerSize;
    }
}

} // namespace
