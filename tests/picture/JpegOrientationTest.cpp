/*
 * Tests that decodeJpeg turns pictures upright by their EXIF orientation. jpegWithApp1 puts APP1
 * blocks, such as those exifBlock writes, into a JPEG of a quartered test picture. Each result is
 * judged by its size and by the colour at the middle of each quarter. The cases cover the eight
 * orientations in both TIFF byte orders, each colour kind, the scale chosen for the turned
 * picture, and damaged blocks that leave the picture as stored. They also call exifOrientation and
 * uprightImage directly and compare camera photos with reference region colours.
 */
#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/ExifBlock.h"
#include "tests/support/PictureSamples.h"
#include "ui/picture/ExifOrientation.h"
#include "ui/picture/PictureDecoders.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The colours of the stored picture's quarters.
const QColor red(220, 40, 40);
const QColor green(40, 180, 60);
const QColor blue(40, 60, 220);
const QColor yellow(230, 210, 40);

// Stored as 48 × 32: red and green above, blue and yellow below.
QImage quarteredImage(QSize size = {48, 32}) {
    // For odd sizes the left and top parts take the rounded-down half and the right and bottom
    // parts take the rest, so the four fills cover every pixel.
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QImage image = flatImage(size.width(), size.height(), red);
    QPainter painter(&image);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, green);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, blue);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight,
                     yellow);
    return image;
}

struct Quarters {
    QColor topLeft, topRight, bottomLeft, bottomRight;
};

const Quarters asStored{red, green, blue, yellow};
// A quarter turn clockwise brings the stored bottom left (blue) to the top left and the stored top
// left (red) to the top right; yellow and green follow the same way.
const Quarters turnedClockwise{blue, red, yellow, green};

// Whether the middle of each quarter of the image shows the colour given.
testing::AssertionResult showsQuarters(const QImage& image, const Quarters& expected) {
    // These are the middles of the quarters: for the stored 48 by 32 picture, x is 12 and 36 and y
    // is 8 and 24.
    const int left = image.width() / 4;
    const int right = image.width() * 3 / 4;
    const int top = image.height() / 4;
    const int bottom = image.height() * 3 / 4;
    for (const auto& [at, colour] : {std::pair{QPoint(left, top), expected.topLeft},
                                     {QPoint(right, top), expected.topRight},
                                     {QPoint(left, bottom), expected.bottomLeft},
                                     {QPoint(right, bottom), expected.bottomRight}}) {
        // The first failure is returned as it is, so its message tells which colour was off.
        if (testing::AssertionResult near = pixelNear(image, at, colour, 16); !near)
            return near;
    }
    return testing::AssertionSuccess();
}

// Orientations 5 to 8 swap the sides, so 48 by 32 comes out 32 by 48. For 8 the stored top right
// (green) becomes the top left, as a quarter turn anticlockwise requires.
TEST(JpegOrientation, EachExifOrientationShowsThePictureUpright) {
    const struct {
        int orientation;
        QSize upright;
        Quarters quarters;
    } cases[] = {
        {1, {48, 32}, asStored},
        {2, {48, 32}, {green, red, yellow, blue}}, // mirrored left to right
        {3, {48, 32}, {yellow, blue, green, red}}, // half a turn
        {4, {48, 32}, {blue, yellow, red, green}}, // mirrored top to bottom
        {5, {32, 48}, {red, blue, green, yellow}}, // rows become columns
        {6, {32, 48}, turnedClockwise},
        {7, {32, 48}, {yellow, green, blue, red}}, // rows become columns, from the far corner
        {8, {32, 48}, {green, yellow, red, blue}}, // a quarter turn anticlockwise
    };
    for (const auto& c : cases) {
        // Each case is repeated with the TIFF fields written little-endian and big-endian.
        for (TiffByteOrder order : {TiffByteOrder::intel, TiffByteOrder::motorola}) {
            const PictureLoad load =
                decodeJpeg(jpegWithApp1(quarteredImage(), {exifBlock(c.orientation, order)}), {});
            const char* orderName = order == TiffByteOrder::intel ? "Intel" : "Motorola";
            ASSERT_TRUE(load.ok()) << c.orientation << ": " << load.error.toStdString();
            EXPECT_EQ(c.upright, load.image.size()) << c.orientation << " " << orderName;
            EXPECT_TRUE(showsQuarters(load.image, c.quarters)) << c.orientation << " " << orderName;
        }
    }
}

TEST(JpegOrientation, EveryKindOfFileIsTurnedUpright) {
    const struct {
        const char* name;
        JpegKind kind;
    } cases[] = {
        {"progressive", JpegKind::progressive},
        {"CMYK with the Adobe marker", JpegKind::cmykAdobe},
        {"CMYK without the Adobe marker", JpegKind::cmykPlain},
        {"YCCK", JpegKind::ycck},
    };
    for (const auto& c : cases) {
        const PictureLoad load =
            decodeJpeg(jpegWithApp1(quarteredImage(), {exifBlock(6)}, c.kind), {});
        ASSERT_TRUE(load.ok()) << c.name << ": " << load.error.toStdString();
        EXPECT_EQ(QSize(32, 48), load.image.size()) << c.name;
        EXPECT_TRUE(showsQuarters(load.image, turnedClockwise)) << c.name;
    }
    // Grey has no colours to tell the quarters by, only their brightness.
    const QImage grey = quarteredImage().convertToFormat(QImage::Format_Grayscale8);
    const PictureLoad load =
        decodeJpeg(jpegWithApp1(grey, {exifBlock(6)}, JpegKind::greyscale), {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(QSize(32, 48), load.image.size());
    // After the clockwise turn the top left shows the stored bottom left, pixel (0, 31), the top
    // right shows the stored top left, (0, 0), and so on round the picture.
    EXPECT_TRUE(showsQuarters(load.image, {grey.pixelColor(0, 31), grey.pixelColor(0, 0),
                                           grey.pixelColor(47, 31), grey.pixelColor(47, 0)}));
}

// Scale is chosen on the upright sides. Orientation 6 turns 400 by 300 into 300 by 400, which at
// 4/8 is 150 by 200, narrower than 158, so 5/8 is used and gives 188 by 250.
TEST(JpegOrientation, ScaleIsChosenSoThatTheUprightPictureCoversTheDisplay) {
    // Stored 400 × 300; libjpeg scales by n/8.
    const QImage stored = quarteredImage({400, 300});
    const struct {
        int orientation;
        QSize display;
        QSize expected;
    } cases[] = {
        {6, {158, 118}, {188, 250}}, // stored 5/8: at 4/8 the upright width is 150
        {6, {118, 158}, {150, 200}}, // 4/8 covers it
        {8, {158, 118}, {188, 250}},  {5, {38, 50}, {38, 50}}, // 1/8
        {3, {158, 118}, {200, 150}},                           // half a turn keeps the sides
        {7, {1000, 900}, {300, 400}},
    };
    for (const auto& c : cases) {
        const PictureLoad load =
            decodeJpeg(jpegWithApp1(stored, {exifBlock(c.orientation)}), c.display);
        ASSERT_TRUE(load.ok()) << load.error.toStdString();
        EXPECT_EQ(c.expected, load.image.size())
            << c.orientation << " for " << c.display.width() << "x" << c.display.height();
    }
}

// Returns a copy of the block with one field of the given size overwritten, in Intel order unless
// told otherwise.
QByteArray withField(QByteArray block, int at, std::uint32_t value, int size,
                     TiffByteOrder order = TiffByteOrder::intel) {
    putTiffField(block, at, value, size, order);
    return block;
}

TEST(JpegOrientation, DamagedExifBlockShowsThePictureAsStored) {
    using namespace exifBlockLayout;
    const QByteArray sound = exifBlock(6);
    const QByteArray xmp("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 42);
    // This is the offset of the orientation entry's type field. The cases write 4 (a long) and 2
    // (text) here, and both blocks must be ignored.
    const int orientationType = orientationEntryAt + typeAt;
    // A damaged block is ignored rather than failing the load, so each case must still decode,
    // either upright or as stored. Motorola data marked Intel fails on its magic number: 42 stored
    // big-endian as 00 2A reads little-endian as 10752. Directory offsets count from tiffAt, so
    // sound.size() - tiffAt - 1 points at the block's final byte, which leaves no room for the
    // two-byte entry count.
    const struct {
        const char* name;
        std::vector<QByteArray> app1;
        bool turned;
    } cases[] = {
        {"sound, Intel order", {sound}, true},
        {"sound, Motorola order", {exifBlock(6, TiffByteOrder::motorola)}, true},
        {"XMP before the EXIF block", {xmp, sound}, true},
        {"XMP alone", {xmp}, false},
        {"no TIFF data", {sound.left(tiffAt)}, false},
        {"cut in the TIFF header", {sound.left(tiffAt + 6)}, false},
        {"cut in the orientation entry", {sound.left(orientationEntryAt + valueAt + 1)}, false},
        {"unknown byte order", {changedCopy(sound, [](QByteArray& b) { b[tiffAt] = 'M'; })}, false},
        {"Motorola data marked Intel",
         {changedCopy(exifBlock(6, TiffByteOrder::motorola),
                      [](QByteArray& b) { b[tiffAt] = b[tiffAt + 1] = 'I'; })},
         false},
        {"wrong magic number", {withField(sound, tiffAt + 2, 43, 2)}, false},
        {"directory beyond the end", {withField(sound, directoryOffsetAt, 0xffffffff, 4)}, false},
        {"directory at the last byte",
         {withField(sound, directoryOffsetAt, std::uint32_t(sound.size() - tiffAt - 1), 4)},
         false},
        {"directory pointing back at the header",
         {withField(sound, directoryOffsetAt, 0, 4)},
         false},
        {"more entries than the data holds", {withField(sound, directoryAt, 0xffff, 2)}, false},
        {"orientation as a long", {withField(sound, orientationType, 4, 2)}, false},
        {"orientation as text", {withField(sound, orientationType, 2, 2)}, false},
        {"two orientation values", {withField(sound, orientationEntryAt + countAt, 2, 4)}, false},
        {"orientation 0", {exifBlock(0)}, false},
        {"orientation 9", {exifBlock(9)}, false},
    };
    for (const auto& c : cases) {
        const PictureLoad load = decodeJpeg(jpegWithApp1(quarteredImage(), c.app1), {});
        ASSERT_TRUE(load.ok()) << c.name << ": " << load.error.toStdString();
        EXPECT_EQ(c.turned ? QSize(32, 48) : QSize(48, 32), load.image.size()) << c.name;
        EXPECT_TRUE(showsQuarters(load.image, c.turned ? turnedClockwise : asStored)) << c.name;
    }
}

// exifOrientation takes TIFF data from its byte-order mark on, the form in which other formats
// carry it; empty data gives 1, the picture as stored.
TEST(ExifOrientation, ReadsTheTiffDataOtherFormatsCarryWithoutThePrefix) {
    for (TiffByteOrder order : {TiffByteOrder::intel, TiffByteOrder::motorola})
        EXPECT_EQ(8, exifOrientation(exifBlock(8, order).mid(exifBlockLayout::tiffAt)));
    EXPECT_EQ(1, exifOrientation({}));
}

TEST(ExifOrientation, UnknownOrientationLeavesTheImageAsItIs) {
    const QImage image = quarteredImage();
    for (int orientation : {-1, 0, 9, 0x600})
        EXPECT_EQ(image, uprightImage(image, orientation)) << orientation;
}

// A camera's photo and the upright picture ImageMagick's `convert -auto-orient`
// makes of it, as the mean colours of 16 × 16 regions given by their top left
// corner. The regions were chosen so that together they tell the right
// orientation from every other one giving the same upright size.
struct Region {
    QPoint topLeft;
    QColor mean;
};

// Sums each channel over the 256 pixels of a 16 by 16 region and divides, truncating; the region
// must lie inside the image.
QColor meanColour(const QImage& image, QPoint topLeft) {
    int sums[3] = {};
    for (int y = topLeft.y(); y < topLeft.y() + 16; ++y)
        for (int x = topLeft.x(); x < topLeft.x() + 16; ++x) {
            const QRgb pixel = image.pixel(x, y);
            sums[0] += qRed(pixel);
            sums[1] += qGreen(pixel);
            sums[2] += qBlue(pixel);
        }
    return {sums[0] / 256, sums[1] / 256, sums[2] / 256};
}

TEST(JpegOrientation, CameraPhotosMatchImageMagicksUprightPicture) {
    const struct {
        const char* file;
        QSize upright;
        std::vector<Region> regions;
    } photos[] = {
        {"Landscape_5.jpg",
         {240, 160},
         {{{0, 24}, {162, 192, 231}},
          {{216, 24}, {24, 22, 23}},
          {{168, 72}, {183, 198, 223}},
          {{192, 120}, {40, 40, 39}},
          {{48, 120}, {150, 150, 136}}}},
        {"Portrait_6.jpg",
         {160, 240},
         {{{120, 48}, {227, 228, 235}},
          {{24, 48}, {149, 163, 172}},
          {{0, 120}, {186, 194, 201}},
          {{72, 192}, {96, 105, 115}},
          {{0, 192}, {67, 76, 83}},
          {{136, 216}, {148, 159, 169}}}},
    };
    for (const auto& photo : photos) {
        const QByteArray jpeg = pictureFixture(QStringLiteral("orientation/") + photo.file);
        // An empty result means the fixture was not read, and the assertion stops that photo's
        // checks before they fail for another reason.
        ASSERT_FALSE(jpeg.isEmpty()) << photo.file;
        const PictureLoad load = decodeJpeg(jpeg, {});
        ASSERT_TRUE(load.ok()) << photo.file << ": " << load.error.toStdString();
        ASSERT_EQ(photo.upright, load.image.size()) << photo.file;
        for (const Region& region : photo.regions) {
            const QColor seen = meanColour(load.image, region.topLeft);
            // A one-pixel image of the mean lets pixelNear compare it with the reference within 8.
            const QImage swatch = flatImage(1, 1, seen);
            EXPECT_TRUE(pixelNear(swatch, {0, 0}, region.mean, 8))
                << photo.file << " at " << region.topLeft.x() << "," << region.topLeft.y();
        }
    }
}

} // namespace
