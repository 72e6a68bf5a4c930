/*
 * Builds test picture files in memory: JPEGs through libjpeg's compressor, BMP, ICO and PNG
 * through Qt's writers, multi-image icons stitched together from Qt's one-image icons, and
 * synthetic source images. The JPEG path runs from jpegBytes or jpegWithApp1 into compressed.
 * compressed asks layoutOf for the kind's component count and colour space, then pulls each
 * scanline from row. row turns Qt pixels into samples, going through putInvertedCmyk for the
 * four-component kinds. A failure in Qt's writer aborts the process instead of returning an empty
 * file.
 */
#include "tests/support/PictureSamples.h"

#include <QBuffer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// Component count and libjpeg input colour space for a kind; compressed and row both read it, so
// the declared sample width and the rows handed over always agree.
struct Layout {
    int components;
    J_COLOR_SPACE space;
};

// Kinds not named here (baseline, progressive) fall to three-component RGB. ycck still supplies
// CMYK input; compressed only changes the colour space it is stored in.
Layout layoutOf(JpegKind kind) {
    switch (kind) {
    case JpegKind::greyscale:
        return {1, JCS_GRAYSCALE};
    case JpegKind::cmykAdobe:
    case JpegKind::cmykPlain:
    case JpegKind::ycck:
        return {4, JCS_CMYK};
    default:
        return {3, JCS_RGB};
    }
}

// Converts a pixel to CMYK, then inverts all four bytes. Black is 255 minus the brightest channel.
// Each of C, M and Y is how far that channel lies below the brightest, scaled to 0..255. Example:
// rgb (200,100,0) has brightest 200 and black 55, giving C=0, M=100*255/200=127, Y=255; after
// inversion it is stored as 255,128,0,200.
void putInvertedCmyk(QRgb rgb, unsigned char* out) {
    const int channels[3] = {qRed(rgb), qGreen(rgb), qBlue(rgb)};
    const int brightest = std::max({channels[0], channels[1], channels[2]});
    const int black = 255 - brightest;
    for (int i = 0; i < 3; ++i)
        out[i] = brightest == 0 ? 0 : (brightest - channels[i]) * 255 / brightest;
    out[3] = static_cast<unsigned char>(black);
    for (int i = 0; i < 4; ++i)
        out[i] = 255 - out[i];
}

// One scanline of interleaved samples, width times components bytes. It reads through
// QImage::pixel, so the image may be in any format.
std::vector<unsigned char> row(const QImage& image, int y, JpegKind kind) {
    const int components = layoutOf(kind).components;
    std::vector<unsigned char> samples(std::size_t(image.width()) * components);
    for (int x = 0; x < image.width(); ++x) {
        const QRgb rgb = image.pixel(x, y);
        unsigned char* out = &samples[std::size_t(x) * components];
        if (components == 1) {
            out[0] = static_cast<unsigned char>(qGray(rgb));
        } else if (components == 3) {
            out[0] = qRed(rgb);
            out[1] = qGreen(rgb);
            out[2] = qBlue(rgb);
        } else {
            putInvertedCmyk(rgb, out);
        }
    }
    return samples;
}

// The input fields must be set before jpeg_set_defaults, which reads in_color_space. Quality,
// progression and the colour-space overrides come after the defaults so they are not reset.
// Markers go between start and the first scanline. Errors go to libjpeg's standard manager, which
// exits the process.
QByteArray compressed(const QImage& image, JpegKind kind, int quality,
                      const std::vector<QByteArray>& app1Payloads) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows buffer and size itself; they hold the file only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = layoutOf(kind).components;
    info.in_color_space = layoutOf(kind).space;
    jpeg_set_defaults(&info);
    // TRUE clamps the quantisation tables to baseline-compatible 8-bit values at low qualities.
    jpeg_set_quality(&info, quality, TRUE);
    if (kind == JpegKind::progressive)
        jpeg_simple_progression(&info);
    if (kind == JpegKind::ycck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    if (kind == JpegKind::cmykPlain)
        info.write_Adobe_marker = FALSE;
    jpeg_start_compress(&info, TRUE);
    for (const QByteArray& payload : app1Payloads)
        jpeg_write_marker(&info, JPEG_APP0 + 1,
                          reinterpret_cast<const JOCTET*>(payload.constData()),
                          unsigned(payload.size()));
    // Rows go one at a time; each row's vector lives until jpeg_write_scanlines has returned.
    for (int y = 0; y < image.height(); ++y) {
        std::vector<unsigned char> samples = row(image, y, kind);
        JSAMPROW rowPointer = samples.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied out before the buffer libjpeg allocated is released with free.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace

QByteArray jpegBytes(const QImage& image, JpegKind kind, int quality) {
    return compressed(image, kind, quality, {});
}

QByteArray jpegWithApp1(const QImage& image, const std::vector<QByteArray>& app1Payloads,
                        JpegKind kind) {
    return compressed(image, kind, 95, app1Payloads);
}

QImage flatImage(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Red is a horizontal gradient shifted by 80 per number, wrapping modulo 256; green runs down the
// image; blue is an XOR pattern for fine detail. At x=0, number 1 gives red 80 and number 4 gives
// 320&255=64.
QImage cameraLikePhoto(QSize size, int number) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Writing through scanLine is valid because Format_RGB32 stores exactly one QRgb per
        // pixel.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 255 / size.width() + number * 80) & 255, y * 255 / size.height(),
                           ((x ^ y) * 7) & 255);
    }
    return image;
}

QByteArray qtImageBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        std::abort();
    return bytes;
}

// The directory starts with 6 bytes: reserved, type 1 and a little-endian image count. Each image
// is saved alone by Qt, and its 16-byte entry and its data are taken from that file. The entry's
// 32-bit offset at bytes 12..15 is rewritten to where the data lands in the combined file. With
// two images the first data starts at 6+2*16=38, and the second at 38 plus the first's data size.
QByteArray iconBytes(const std::vector<QImage>& images) {
    constexpr int directorySize = 6;
    constexpr int entrySize = 16;
    QByteArray directory("\0\0\1\0", 4);
    directory.append(char(images.size() & 0xff)).append(char(images.size() >> 8));
    QByteArray data;
    for (const QImage& image : images) {
        // Qt writes a one-image icon: its entry and data follow its directory.
        const QByteArray single = qtImageBytes(image, "ico");
        QByteArray entry = single.mid(directorySize, entrySize);
        // The offset counts every entry, because the whole directory comes before any image data.
        const qsizetype at = directorySize + qsizetype(images.size()) * entrySize + data.size();
        for (int i = 0; i < 4; ++i)
            entry[12 + i] = char(at >> (8 * i) & 0xff);
        directory.append(entry);
        // Everything after the one-image file's single entry is that image's data.
        data.append(single.mid(directorySize + entrySize));
    }
    return directory + data;
}
