/*
 * Tests decodeJpeg on files that jpegBytes writes from generated images. Each colour kind must
 * show its colours, the decode scale must be the smallest that covers the display, and rejected
 * data must give the libjpeg message number through jpegError. A scan cut short must show what was
 * decoded, and pictures needing too much memory must be refused. The helpers find markers and
 * rewrite the frame header, so a small file can declare a large or empty picture without being
 * encoded again.
 */
#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/PictureSamples.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Top and bottom differ in hue and in brightness, so the two halves stay apart in the greyscale
// file too.
const QColor top(230, 200, 40);
const QColor bottom(40, 70, 210);

// 64 × 64, the top half one colour and the bottom half another, so that the
// part of a file decoded before its data ran out shows by its colour.
QImage halvesImage() {
    QImage image = flatImage(64, 64, top);
    QPainter(&image).fillRect(0, 32, 64, 32, bottom);
    return image;
}

QColor greyOf(QColor colour) {
    const int grey = qGray(colour.rgb());
    return {grey, grey, grey};
}

// Finds the first 0xFF followed by the marker byte, or gives -1 when there is none.
qsizetype markerAt(const QByteArray& jpeg, char marker) {
    return jpeg.indexOf(QByteArray("\xff", 1) + marker);
}

// The file with the picture size its frame header declares replaced.
QByteArray withDeclaredSize(QByteArray jpeg, char frameMarker, int width, int height) {
    // In a frame header the two-byte length follows the marker, then one byte of precision, then
    // the height at offset 5 and the width at offset 7, each as two big-endian bytes.
    const qsizetype frame = markerAt(jpeg, frameMarker);
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xff);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xff);
    return jpeg;
}

TEST(JpegDecoder, EveryKindOfFileShowsItsColours) {
    const struct {
        const char* name;
        JpegKind kind;
        bool grey;
    } cases[] = {
        {"baseline", JpegKind::baseline, false},
        {"progressive", JpegKind::progressive, false},
        {"greyscale", JpegKind::greyscale, true},
        {"CMYK with the Adobe marker", JpegKind::cmykAdobe, false},
        {"CMYK without the Adobe marker", JpegKind::cmykPlain, false},
        {"YCCK", JpegKind::ycck, false},
    };
    for (const auto& c : cases) {
        const PictureLoad load = decodeJpeg(jpegBytes(halvesImage(), c.kind), {});
        ASSERT_TRUE(load.ok()) << c.name << ": " << load.error.toStdString();
        EXPECT_EQ(QSize(64, 64), load.image.size()) << c.name;
        // Rows 12 and 52 lie well inside each half, away from the edge between the halves at row
        // 32.
        EXPECT_TRUE(pixelNear(load.image, {32, 12}, c.grey ? greyOf(top) : top, 12)) << c.name;
        EXPECT_TRUE(pixelNear(load.image, {32, 52}, c.grey ? greyOf(bottom) : bottom, 12))
            << c.name;
    }
}

// libjpeg scales by n/8 and rounds up. For the 118 by 158 display, 4/8 gives 200 by 150, which is
// too low, and 5/8 gives 250 by 187.5, rounded to 188.
TEST(JpegDecoder, DecodesAtTheSmallestScaleThatCoversTheDisplaySize) {
    const QByteArray jpeg = jpegBytes(flatImage(400, 300, top), JpegKind::baseline);
    const struct {
        QSize display;
        QSize expected;
    } cases[] = {
        {{}, {400, 300}},          // the whole picture asked for
        {{118, 158}, {250, 188}},  // 5/8: 4/8 would be 150 high
        {{50, 30}, {50, 38}},      // 1/8
        {{200, 150}, {200, 150}},  // exactly 4/8
        {{400, 300}, {400, 300}},  // nothing smaller covers it
        {{401, 10}, {400, 300}},   // the picture is smaller: never enlarged
        {{1000, 900}, {400, 300}}, //
    };
    for (const auto& c : cases) {
        const PictureLoad load = decodeJpeg(jpeg, c.display);
        ASSERT_TRUE(load.ok()) << load.error.toStdString();
        EXPECT_EQ(c.expected, load.image.size())
            << "display " << c.display.width() << "x" << c.display.height();
        EXPECT_TRUE(
            pixelNear(load.image, {load.image.width() / 2, load.image.height() / 2}, top, 12));
    }
}

TEST(JpegDecoder, RejectedDataGivesLibjpegsMessageNumber) {
    const QByteArray jpeg = jpegBytes(halvesImage(), JpegKind::baseline);
    const struct {
        const char* name;
        QByteArray bytes;
        int messageCode;
    } cases[] = {
        {"empty", QByteArray(), JERR_INPUT_EMPTY},
        {"not a JPEG", QByteArray("GIF89a\x01\x00\x01\x00", 10), JERR_NO_SOI},
        {"cut short in a table", jpeg.left(markerAt(jpeg, '\xdb') + 20), JERR_NO_IMAGE},
        {"cut short before the scan", jpeg.left(markerAt(jpeg, '\xda')), JERR_SOF_NO_SOS},
        {"frame of no width", withDeclaredSize(jpeg, '\xc0', 0, 64), JERR_EMPTY_IMAGE},
    };
    for (const auto& c : cases) {
        const PictureLoad load = decodeJpeg(c.bytes, {});
        // jpegError gives the text for a libjpeg message code, so this checks that the code the
        // library raised is the one the load reports.
        EXPECT_EQ(jpegError(c.messageCode), load.error) << c.name;
        EXPECT_TRUE(load.image.isNull()) << c.name;
    }
}

TEST(JpegDecoder, DataCutShortInTheScanShowsThePartDecoded) {
    for (JpegKind kind : {JpegKind::baseline, JpegKind::greyscale}) {
        const QByteArray jpeg = jpegBytes(halvesImage(), kind);
        const qsizetype scan = markerAt(jpeg, '\xda');
        // Keeps the bytes up to the SOS marker and a third of what follows it. The scan runs from
        // top to bottom, so the top rows are decoded and the bottom ones are not.
        const PictureLoad load = decodeJpeg(jpeg.left(scan + (jpeg.size() - scan) / 3), {});
        ASSERT_TRUE(load.ok()) << load.error.toStdString();
        EXPECT_EQ(QSize(64, 64), load.image.size());
        const QColor expected = kind == JpegKind::greyscale ? greyOf(top) : top;
        EXPECT_TRUE(pixelNear(load.image, {32, 4}, expected, 12));
        // The wide tolerance of 40 only asks that the missing rows do not resemble the bottom
        // colour.
        EXPECT_FALSE(pixelNear(load.image, {32, 60},
                               kind == JpegKind::greyscale ? greyOf(bottom) : bottom, 40));
    }
}

TEST(JpegDecoder, PictureBeyondTheMemoryLimitIsRefusedAsTooBig) {
    // 9000 × 8000 at four bytes a pixel is 288 MB.
    const QByteArray jpeg = jpegBytes(halvesImage(), JpegKind::baseline);
    const PictureLoad load = decodeJpeg(withDeclaredSize(jpeg, '\xc0', 9000, 8000), {118, 158});
    EXPECT_EQ(jpegError(JERR_IMAGE_TOO_BIG), load.error);
}

// Coefficients are kept as 16-bit values, so three channels of 8000 by 8000 take 3 × 64,000,000 ×
// 2 = 384,000,000 bytes.
TEST(JpegDecoder, ProgressiveFileNeedingMoreThanTheLimitForItsCoefficientsIsRefused) {
    // 8000 × 8000 fits the limit as an image, but three full-size channels of
    // coefficients for it take 384 MB.
    QByteArray jpeg =
        withDeclaredSize(jpegBytes(halvesImage(), JpegKind::progressive), '\xc2', 8000, 8000);
    // Byte 11 of the frame header holds the first channel's horizontal and vertical sampling
    // factors. With 1 by 1 there, no channel is subsampled and each is full size.
    jpeg[markerAt(jpeg, '\xc2') + 11] = 0x11; // no subsampling of the first channel
    const PictureLoad load = decodeJpeg(jpeg, {118, 158});
    EXPECT_EQ(jpegError(JERR_NO_BACKING_STORE), load.error);
}

} // namespace
