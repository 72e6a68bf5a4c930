/*
 * Builds the seed inputs for the picture fuzz target as pairs of name and bytes. Each one goes
 * through pictureFuzzInput, so its first byte chooses the decoder. One 24 by 16 image of quarters
 * is encoded in every format: JPEGs of six kinds plus two with EXIF blocks, bitmaps that are
 * plain, indexed and with bit fields, a two-image icon, metafile fixtures, and PNG, WebP and HEIF
 * files. Only the JPEGs appear twice, unscaled and scaled.
 */
#include "fuzz/PictureSeeds.h"

#include "fuzz/PictureChecks.h"
#include "tests/support/BitmapWriter.h"
#include "tests/support/ExifBlock.h"
#include "tests/support/HeifSamples.h"
#include "tests/support/MetafileFixtures.h"
#include "tests/support/PictureSamples.h"

#include <QPainter>

namespace {
// Channels of unusual widths, with alpha: under the 56-byte header, and as
// alpha bit fields after the 40-byte one.
std::vector<BitFieldBitmap> bitFieldBitmaps() {
    BitFieldBitmap wide;
    wide.headerSize = 56;
    wide.masks = {0xFC000000, 0x03FFFE00, 0x000001F0, 0x0000000F};
    wide.width = 3;
    wide.pixels = {0xFC00000F, 0x03FFFE08, 0x000001F3, 0, 0x12345678, 0xFFFFFFFF};
    BitFieldBitmap narrow;
    narrow.compression = 6;
    narrow.bitCount = 16;
    narrow.masks = {0x8000, 0x7FC0, 0x0030, 0x000F};
    narrow.width = 2;
    narrow.topDown = true;
    narrow.pixels = {0x8000, 0x7FCF, 0x0035, 0xFFFF};
    return {wide, narrow};
}

// The image is red with a blue top-right quarter and a green bottom-left quarter, and the
// bottom-right stays red, so a turned or mirrored decode moves colours between corners.
QImage quarteredImage() {
    QImage image = flatImage(24, 16, Qt::red);
    QPainter painter(&image);
    painter.fillRect(12, 0, 12, 8, Qt::blue);
    painter.fillRect(0, 8, 12, 8, QColor(30, 200, 60));
    return image;
}
} // namespace

std::vector<std::pair<std::string, std::string>> pictureSeeds() {
    const QImage image = quarteredImage();
    std::vector<std::pair<std::string, std::string>> seeds;
    // Each JPEG decoded whole and scaled to the card.
    const auto addJpeg = [&seeds](const std::string& name, const QByteArray& jpeg) {
        // Gives name.jpg and name-scaled.jpg; the second has its choice byte raised by
        // decoderCount.
        for (bool scaled : {false, true})
            seeds.emplace_back(name + (scaled ? "-scaled" : "") + ".jpg",
                               pictureFuzzInput(PictureDecoder::jpeg, scaled, jpeg));
    };
    const std::pair<const char*, JpegKind> jpegKinds[] = {
        {"baseline", JpegKind::baseline},    {"progressive", JpegKind::progressive},
        {"greyscale", JpegKind::greyscale},  {"cmyk-adobe", JpegKind::cmykAdobe},
        {"cmyk-plain", JpegKind::cmykPlain}, {"ycck", JpegKind::ycck},
    };
    for (const auto& [name, kind] : jpegKinds)
        addJpeg(name, jpegBytes(image, kind, 50));
    addJpeg("exif-6-intel", jpegWithApp1(image, {exifBlock(6, TiffByteOrder::intel)}));
    addJpeg("exif-5-motorola", jpegWithApp1(image, {exifBlock(5, TiffByteOrder::motorola)}));
    // Qt's own encoder writes these two bitmaps; the indexed one first converts the image to an
    // 8-bit palette format.
    seeds.emplace_back("quarters.bmp",
                       pictureFuzzInput(PictureDecoder::bitmap, false, qtImageBytes(image, "bmp")));
    seeds.emplace_back(
        "indexed.bmp",
        pictureFuzzInput(PictureDecoder::bitmap, false,
                         qtImageBytes(image.convertToFormat(QImage::Format_Indexed8), "bmp")));
    // The names differ only by bitCount, so two bitmaps of the same bit count would get one name,
    // and the later one written would replace the earlier.
    for (const BitFieldBitmap& bitmap : bitFieldBitmaps())
        seeds.emplace_back(
            "bitfields-" + std::to_string(bitmap.bitCount) + ".bmp",
            pictureFuzzInput(PictureDecoder::bitmap, false, bitFieldBitmapBytes(bitmap)));
    // The second entry is an 8 by 8 copy, scaled without keeping the aspect ratio.
    seeds.emplace_back("two.ico", pictureFuzzInput(PictureDecoder::icon, false,
                                                   iconBytes({image, image.scaled(8, 8)})));
    const struct {
        const char* name;
        PictureDecoder decoder;
        QByteArray bytes;
    } metafiles[] = {
        {"rectangle.emf", PictureDecoder::emf, emfWithRectangle()},
        {"every.emf", PictureDecoder::emf, emfWithEveryRecord()},
        {"rectangle.wmf", PictureDecoder::wmf, wmfWithRectangle()},
        {"every.wmf", PictureDecoder::wmf, wmfWithEveryRecord()},
    };
    for (const auto& metafile : metafiles)
        seeds.emplace_back(metafile.name,
                           pictureFuzzInput(metafile.decoder, false, metafile.bytes));
    // An ARGB32 copy whose top-left pixel is fully transparent, so the PNG written from it carries
    // alpha.
    QImage clear = image.convertToFormat(QImage::Format_ARGB32);
    clear.setPixelColor(0, 0, Qt::transparent);
    const struct {
        const char* name;
        PictureDecoder decoder;
        QByteArray bytes;
    } newer[] = {
        {"alpha.png", PictureDecoder::png, qtImageBytes(clear, "png")},
        {"photo.webp", PictureDecoder::webp, qtImageBytes(image, "webp")},
        {"turned.png", PictureDecoder::png, pngWithExif(qtImageBytes(image, "png"), exifBlock(6))},
        {"turned.heic", PictureDecoder::heif, heifBytes(image, HeifKind::heic, 6)},
        {"photo.avif", PictureDecoder::heif, heifBytes(image, HeifKind::avif)},
    };
    for (const auto& picture : newer)
        seeds.emplace_back(picture.name, pictureFuzzInput(picture.decoder, false, picture.bytes));
    return seeds;
}
