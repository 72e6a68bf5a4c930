/*
 * Encodes a QImage as HEIC or AVIF through libheif, with a lossy quality of 95 and the given
 * orientation stored in the file. Any libheif error aborts the process instead of returning. The
 * finished file reaches a QByteArray through a writer callback, and every libheif object is
 * released after writing.
 */
#include "tests/support/HeifSamples.h"

#include <libheif/heif.h>

#include <cstdlib>
#include <cstring>

namespace {

void orAbort(heif_error error) {
    if (error.code != heif_error_Ok)
        std::abort();
}

heif_image* rgbaImage(const QImage& source) {
    // RGBA8888 stores four bytes per pixel in R, G, B, A order, matching the interleaved RGBA
    // plane, so rows can be copied unchanged.
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    heif_image* out = nullptr;
    orAbort(heif_image_create(image.width(), image.height(), heif_colorspace_RGB,
                              heif_chroma_interleaved_RGBA, &out));
    orAbort(heif_image_add_plane(out, heif_channel_interleaved, image.width(), image.height(), 8));
    int stride = 0;
    std::uint8_t* rows = heif_image_get_plane(out, heif_channel_interleaved, &stride);
    // Copying row by row allows the plane's stride to differ from the image's row length.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(rows + std::ptrdiff_t(y) * stride, image.constScanLine(y),
                    std::size_t(image.width()) * 4);
    return out;
}

// target is the QByteArray given to heif_context_write, and each block libheif writes is appended
// to it.
heif_error appendBytes(heif_context*, const void* data, size_t size, void* target) {
    static_cast<QByteArray*>(target)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

} // namespace

QByteArray heifBytes(const QImage& image, HeifKind kind, int exifOrientation) {
    heif_init(nullptr);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    orAbort(heif_context_get_encoder_for_format(
        context, kind == HeifKind::heic ? heif_compression_HEVC : heif_compression_AV1, &encoder));
    orAbort(heif_encoder_set_lossy_quality(encoder, 95));
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = heif_orientation(exifOrientation);
    heif_image* pixels = rgbaImage(image);
    orAbort(heif_context_encode_image(context, pixels, encoder, options, nullptr));
    QByteArray bytes;
    // Writer version 1, with appendBytes as its write function.
    heif_writer writer{1, appendBytes};
    orAbort(heif_context_write(context, &writer, &bytes));
    heif_image_release(pixels);
    heif_encoding_options_free(options);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}
