/*
 * Checks the PNG, WebP and HEIF decoders against pictures of four coloured quarters, whose corners
 * reveal any turn or mirror. Each format's writer encodes the picture, and its decoder must give
 * back the same size and corner colours within a per-format tolerance. The decoders must also
 * refuse cut, foreign or empty bytes with their format's message and refuse an oversize PNG from
 * its header. PNG must keep its transparency, and HEIF, PNG and WebP pictures must come out
 * upright from their recorded orientation.
 */
#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/ExifBlock.h"
#include "tests/support/HeifSamples.h"
#include "tests/support/PictureSamples.h"
#include "ui/picture/PictureDecoders.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QColor topLeft(220, 40, 40);
const QColor topRight(40, 60, 220);
const QColor bottomLeft(40, 200, 60);
const QColor bottomRight(240, 220, 40);

// Four quarters of distinct colours, so that any turn or mirror shows.
QImage quarteredImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // The right and bottom quarters take width - width / 2 and height - height / 2, so odd sizes
    // leave no gap: a width of 63 splits 31 and 32.
    painter.fillRect(0, 0, width / 2, height / 2, topLeft);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, topRight);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, bottomLeft);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, bottomRight);
    return image;
}

// The colours at the four corners, a few pixels in, clockwise from the top left.
testing::AssertionResult cornersAre(const QImage& image, const QColor (&expected)[4],
                                    int tolerance) {
    // Corners are sampled four pixels in from every edge: for a width of 64, x is 4 and 59, each
    // with four pixels beyond it, away from the blurred edges that lossy codecs leave.
    const int right = image.width() - 5;
    const int bottom = image.height() - 5;
    const QPoint corners[] = {{4, 4}, {right, 4}, {right, bottom}, {4, bottom}};
    for (int i = 0; i < 4; ++i) {
        // Stops at the first corner out of tolerance and returns pixelNear's message for it.
        const testing::AssertionResult near = pixelNear(image, corners[i], expected[i], tolerance);
        if (!near)
            return near;
    }
    return testing::AssertionSuccess();
}

// Tolerance applies to each colour channel: 0 for lossless PNG, 16 for WebP and 24 for the HEIF
// formats. HEIC and AVIF share one decoder.
const struct {
    const char* name;
    std::function<QByteArray(const QImage&)> write;
    std::function<PictureLoad(const QByteArray&)> decode;
    int tolerance;
} formats[] = {
    {"PNG", [](const QImage& image) { return qtImageBytes(image, "png"); }, decodePng, 0},
    {"WebP", [](const QImage& image) { return qtImageBytes(image, "webp"); }, decodeWebp, 16},
    {"HEIC", [](const QImage& image) { return heifBytes(image, HeifKind::heic); }, decodeHeif, 24},
    {"AVIF", [](const QImage& image) { return heifBytes(image, HeifKind::avif); }, decodeHeif, 24},
};

TEST(ModernFormats, EachFormatGivesThePictureAsWritten) {
    const QImage image = quarteredImage(64, 48);
    for (const auto& format : formats) {
        const PictureLoad load = format.decode(format.write(image));
        ASSERT_TRUE(load.ok()) << format.name << ": " << load.error.toStdString();
        EXPECT_EQ(load.image.size(), image.size()) << format.name;
        // Expected colours go clockwise from the top left, the order in which cornersAre samples.
        EXPECT_TRUE(
            cornersAre(load.image, {topLeft, topRight, bottomRight, bottomLeft}, format.tolerance))
            << format.name;
    }
}

TEST(ModernFormats, AFileCutShortOrOfAnotherKindGivesItsKindsMessage) {
    const QByteArray bitmap = qtImageBytes(quarteredImage(16, 16), "bmp");
    for (const auto& format : formats) {
        const QByteArray whole = format.write(quarteredImage(64, 48));
        // Each format gets three bad inputs: the first half of a good file, a whole BMP and no
        // bytes at all.
        for (const QByteArray& bytes : {whole.left(whole.size() / 2), bitmap, QByteArray()}) {
            const PictureLoad load = format.decode(bytes);
            EXPECT_FALSE(load.ok()) << format.name;
            EXPECT_TRUE(load.image.isNull()) << format.name;
            // Only the message's ending is fixed; its start names the format and differs between
            // formats.
            EXPECT_TRUE(load.error.endsWith(QStringLiteral(" イメージが不正です")))
                << format.name << ": " << load.error.toStdString();
        }
    }
}

// A PNG whose header claims more pixels than the memory limit allows is
// refused before any is decoded.
TEST(ModernFormats, APngBeyondTheMemoryLimitIsRefusedFromItsHeader) {
    QByteArray png = qtImageBytes(quarteredImage(16, 16), "png");
    // PNG stores its numbers big-endian, most significant byte first.
    const auto putBigEndian = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(value >> (24 - 8 * i) & 0xff);
    };
    // After the 8-byte signature come the header chunk's length at 8 and its type at 12, then the
    // width at 16 and the height at 20; 20000 by 20000 is 400 million pixels.
    putBigEndian(16, 20000); // the header's width and height
    putBigEndian(20, 20000);
    // The chunk's CRC follows its 13 data bytes, at 29, and covers type and data, the 17 bytes
    // from 12. Recomputing it keeps the header valid, so only the size can cause the refusal.
    putBigEndian(29, pngChunkCrc(png.mid(12, 17)));
    QBuffer buffer(&png);
    // Qt's own reader reporting the new size confirms the patch took effect before the decoder is
    // tried.
    ASSERT_EQ(QImageReader(&buffer, "png").size(), QSize(20000, 20000));
    const PictureLoad load = decodePng(png);
    EXPECT_EQ(load.error, QStringLiteral("PNG イメージが不正です"));
}

TEST(ModernFormats, APngKeepsItsTransparency) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The left half is opaque and the right half stays transparent; the checks at x 4 and x 28
    // fall one in each half.
    QPainter(&image).fillRect(0, 0, 16, 32, topLeft);
    const PictureLoad load = decodePng(qtImageBytes(image, "png"));
    ASSERT_TRUE(load.ok());
    EXPECT_TRUE(load.image.hasAlphaChannel());
    EXPECT_EQ(load.image.pixelColor(4, 4).alpha(), 255);
    EXPECT_EQ(load.image.pixelColor(28, 4).alpha(), 0);
}

// A phone stores what its camera saw and records how it was held; the
// picture comes out upright.
TEST(ModernFormats, HeifPicturesComeOutUprightWhateverTheWayThePhoneWasHeld) {
    const QImage image = quarteredImage(64, 48);
    // Orientation values follow EXIF: 2 mirrors left to right, 3 turns half round, and 6 and 8
    // turn a quarter clockwise and anticlockwise, which swaps width and height. For 6, the 64 by
    // 48 picture comes out 48 by 64 with its bottom-left quarter at the top left.
    const struct {
        int orientation;
        QSize size;
        QColor corners[4];
    } cases[] = {
        {1, {64, 48}, {topLeft, topRight, bottomRight, bottomLeft}},
        {2, {64, 48}, {topRight, topLeft, bottomLeft, bottomRight}},
        {3, {64, 48}, {bottomRight, bottomLeft, topLeft, topRight}},
        {6, {48, 64}, {bottomLeft, topLeft, topRight, bottomRight}},
        {8, {48, 64}, {topRight, bottomRight, bottomLeft, topLeft}},
    };
    for (const HeifKind kind : {HeifKind::heic, HeifKind::avif}) {
        for (const auto& c : cases) {
            const PictureLoad load = decodeHeif(heifBytes(image, kind, c.orientation));
            ASSERT_TRUE(load.ok()) << c.orientation << ": " << load.error.toStdString();
            EXPECT_EQ(load.image.size(), c.size) << c.orientation;
            EXPECT_TRUE(cornersAre(load.image, c.corners, 24))
                << "orientation " << c.orientation << (kind == HeifKind::heic ? " HEIC" : " AVIF");
        }
    }
}

// Editors and phones that save PNG or WebP record the turn in EXIF data too.
TEST(ModernFormats, PngAndWebpPicturesComeOutUprightAsTheirExifDataSays) {
    const QImage image = quarteredImage(64, 48);
    const QByteArray png = qtImageBytes(image, "png");
    const QByteArray webp = qtImageBytes(image, "webp");
    // Drops the six-byte prefix that JPEG puts before EXIF data, leaving the EXIF block bare; one
    // WebP case keeps the prefix and must still be read.
    const auto bare = [](int orientation) { return exifBlock(orientation).mid(6); };
    // EXIF damaged by cutting it to 12 bytes leaves the picture as stored, neither turned nor
    // refused.
    const struct {
        const char* what;
        QByteArray file;
        std::function<PictureLoad(const QByteArray&)> decode;
        QSize size;
        QColor corners[4];
    } cases[] = {
        {"PNG turned",
         pngWithExif(png, bare(6)),
         decodePng,
         {48, 64},
         {bottomLeft, topLeft, topRight, bottomRight}},
        {"PNG upside down",
         pngWithExif(png, bare(3)),
         decodePng,
         {64, 48},
         {bottomRight, bottomLeft, topLeft, topRight}},
        {"PNG with damaged EXIF",
         pngWithExif(png, bare(6).left(12)),
         decodePng,
         {64, 48},
         {topLeft, topRight, bottomRight, bottomLeft}},
        {"WebP turned",
         webpWithExif(webp, image.size(), bare(8)),
         decodeWebp,
         {48, 64},
         {topRight, bottomRight, bottomLeft, topLeft}},
        {"WebP with the JPEG marker's prefix",
         webpWithExif(webp, image.size(), exifBlock(6)),
         decodeWebp,
         {48, 64},
         {bottomLeft, topLeft, topRight, bottomRight}},
    };
    for (const auto& c : cases) {
        const PictureLoad load = c.decode(c.file);
        ASSERT_TRUE(load.ok()) << c.what << ": " << load.error.toStdString();
        EXPECT_EQ(load.image.size(), c.size) << c.what;
        EXPECT_TRUE(cornersAre(load.image, c.corners, 16)) << c.what;
    }
}

} // namespace
