/*
 * Tests decodeBitmap on bitmaps from Qt's own writer at four depths and on damaged copies of a
 * sound bitmap. It also decodes one 6000 × 6000 bitmap written by hand.
 */
#include "tests/picture/BitmapVerdicts.h"
#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/PictureSamples.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor left(20, 160, 90);
const QColor right(250, 250, 250);

// Columns 0 to 19 take the left colour and columns 20 to 39 the right one; the format decides the
// depth the bitmap writer uses.
QImage halvesImage(QImage::Format format) {
    QImage image = flatImage(40, 30, left);
    QPainter(&image).fillRect(20, 0, 20, 30, right);
    return image.convertToFormat(format);
}

// A 24-bit bitmap of one colour, its 54-byte headers written by hand.
QByteArray flatBitmap(int width, int height, QColor colour) {
    // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, and (15 + 3) / 4 ×
    // 4 = 16.
    const qsizetype rowBytes = (qsizetype(width) * 3 + 3) / 4 * 4;
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(bytes, 10, 54);
    putU32(bytes, 14, 40);
    putU32(bytes, 18, std::uint32_t(width));
    putU32(bytes, 22, std::uint32_t(height));
    putU16(bytes, 26, 1);
    putU16(bytes, 28, 24);
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < width; ++x) {
        // Pixels are stored blue, green, red. A positive height makes the rows run from the
        // bottom, which does not matter for a single colour.
        row[3 * x] = char(colour.blue());
        row[3 * x + 1] = char(colour.green());
        row[3 * x + 2] = char(colour.red());
    }
    bytes.reserve(54 + rowBytes * height);
    for (int y = 0; y < height; ++y)
        bytes.append(row);
    return bytes;
}

TEST(BitmapDecoder, BitmapsOfEveryDepthShowTheirColours) {
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888,
                                  QImage::Format_Indexed8, QImage::Format_Mono}) {
        const QImage image = halvesImage(format);
        const PictureLoad load = decodeBitmap(qtImageBytes(image, "bmp"));
        ASSERT_TRUE(load.ok()) << "format " << format;
        EXPECT_EQ(QSize(40, 30), load.image.size());
        // The expected colour is taken from the converted image itself, so what Mono or Indexed8
        // changed is not held against the decoder.
        EXPECT_TRUE(pixelNear(load.image, {5, 15}, image.pixelColor(5, 15))) << format;
        EXPECT_TRUE(pixelNear(load.image, {35, 15}, image.pixelColor(35, 15))) << format;
    }
}

TEST(BitmapDecoder, DamagedBitmapsAreRefusedWhereTheSoundOneShows) {
    const QByteArray good = qtImageBytes(halvesImage(QImage::Format_RGB32), "bmp");
    const auto changed = [&](const auto& change) { return changedCopy(good, change); };
    // The unmarked cases must be refused. A header size of 41 matches no header kind, and a pixel
    // offset equal to the file size leaves no pixel bytes. The huge case declares 100000 × 100000
    // pixels, and compression 9 is unknown.
    const DamageCase cases[] = {
        {"sound", good, true},
        {"pixel data cut short", good.chopped(7)},
        {"cut short in the header", good.left(30)},
        {"bad magic", changed([](QByteArray& b) { b[0] = 'X'; })},
        {"bad header size", changed([](QByteArray& b) { putU32(b, 14, 41); })},
        {"bad bit count", changed([](QByteArray& b) { putU16(b, 28, 7); })},
        {"pixels beyond the file",
         changed([&](QByteArray& b) { putU32(b, 10, std::uint32_t(good.size())); })},
        {"no width", changed([](QByteArray& b) { putU32(b, 18, 0); })},
        {"huge declared size", changed([](QByteArray& b) {
             putU32(b, 18, 100000);
             putU32(b, 22, 100000);
         })},
        {"unknown compression", changed([](QByteArray& b) { putU32(b, 30, 9); })},
        {"empty", QByteArray()},
    };
    expectBitmapVerdicts(cases);
}

// Qt's reader refuses images above 128 MB of its own accord: a bitmap within
// the picture limit must show all the same.
TEST(BitmapDecoder, BitmapAboveQtsDefaultLimitButWithinOursShows) {
    const QColor colour(10, 120, 230);
    // 6000 × 3 = 18000 bytes per row, already a multiple of 4, so the file is 54 + 108000000
    // bytes.
    const PictureLoad load = decodeBitmap(flatBitmap(6000, 6000, colour));
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(QSize(6000, 6000), load.image.size());
    EXPECT_TRUE(pixelNear(load.image, {3000, 3000}, colour));
}

} // namespace
