/*
 * Checks decodeIcon on icon files that iconBytes builds from flat-coloured images. With intact
 * files the decoder must return the largest image wherever it sits in the directory, told apart by
 * its size and the colour at its centre. Copies of one two-image file, each damaged in a single
 * field, must give the icon error and a null image, while the intact file decodes with no error.
 */
#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/PictureSamples.h"
#include "ui/picture/ByteFields.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"

#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// The two colours differ, so the pixel checked tells which image was chosen as well as its size.
const QColor small(200, 30, 30);
const QColor large(30, 30, 200);

TEST(IconDecoder, ShowsTheLargestImageOfTheFile) {
    // Icons are read by Qt's plugin: without it at run time every icon would
    // be called damaged.
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("ico"));
    const QImage small16 = flatImage(16, 16, small);
    const QImage large48 = flatImage(48, 48, large);
    // In the last case the 32 by 32 image shares the small colour, so choosing it or the 16 by 16
    // one instead of the 48 by 48 one fails both checks.
    const struct {
        const char* name;
        std::vector<QImage> images;
        QSize size;
        QColor colour;
    } cases[] = {
        {"one image", {small16}, {16, 16}, small},
        {"largest last", {small16, large48}, {48, 48}, large},
        {"largest first", {large48, small16}, {48, 48}, large},
        {"largest between", {small16, large48, flatImage(32, 32, small)}, {48, 48}, large},
    };
    for (const auto& c : cases) {
        const PictureLoad load = decodeIcon(iconBytes(c.images));
        ASSERT_TRUE(load.ok()) << c.name;
        EXPECT_EQ(c.size, load.image.size()) << c.name;
        EXPECT_TRUE(pixelNear(load.image, {c.size.width() / 2, c.size.height() / 2}, c.colour))
            << c.name;
    }
}

TEST(IconDecoder, DamagedIconsAreRefusedWhereTheSoundOneShows) {
    // A directory of 6 bytes, entries of 16 from byte 6: two entries, so the
    // second image's size is at 30 and its offset at 34.
    const QByteArray good = iconBytes({flatImage(16, 16, small), flatImage(32, 32, large)});
    const auto changed = [&](const auto& change) { return changedCopy(good, change); };
    const DamageCase cases[] = {
        {"sound", good, true},
        {"empty", QByteArray()},
        {"reserved not 0", changed([](QByteArray& b) { putU16(b, 0, 1); })},
        {"a cursor, not an icon", changed([](QByteArray& b) { putU16(b, 2, 2); })},
        {"no images", changed([](QByteArray& b) { putU16(b, 4, 0); })},
        {"more entries than the file holds", changed([](QByteArray& b) { putU16(b, 4, 2000); })},
        {"entry data beyond the file",
         changed([&](QByteArray& b) { putU32(b, 34, std::uint32_t(good.size())); })},
        {"entry size beyond the file", changed([&](QByteArray& b) {
             // The size is set to what remains after the offset, plus one, so the data ends one
             // byte past the file: with an offset of 1200 in a file of 2000 bytes the size is 801.
             putU32(b, 30, std::uint32_t(good.size()) - littleEndian(good, 34, 4) + 1);
         })},
        {"entry data inside the directory", changed([](QByteArray& b) { putU32(b, 34, 8); })},
        {"image cut short", good.chopped(100)},
        {"huge declared size", changed([&](QByteArray& b) {
             // The entry's data starts with a bitmap header, with the width at its byte 4 and the
             // height at byte 8; the sizes written there are far beyond what the image holds.
             const qsizetype image = littleEndian(good, 34, 4);
             putU32(b, image + 4, 60000);
             putU32(b, image + 8, 120000);
         })},
        {"entry data not an image", changed([&](QByteArray& b) {
             const qsizetype image = littleEndian(good, 34, 4);
             putU16(b, image + 14, 7); // bits per pixel
         })},
    };
    for (const auto& c : cases) {
        const PictureLoad load = decodeIcon(c.bytes);
        // The message is compared exactly, and the sound file must give an empty one.
        EXPECT_EQ(c.sound ? QString() : QStringLiteral("アイコンイメージが不正です"), load.error)
            << c.name;
        EXPECT_EQ(c.sound, !load.image.isNull()) << c.name;
    }
}

} // namespace
