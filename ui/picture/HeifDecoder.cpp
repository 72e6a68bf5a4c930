/*
 * Decodes the primary image of a HEIC, HEIF or AVIF file with libheif into an RGBA QImage.
 * decodeHeif reads the bytes in place, checks the declared size against the memory limit, decodes
 * to interleaved RGBA and copies the rows out. Each libheif object sits in a HeifPointer, so any
 * early return releases what was made.
 */
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

// Each overload frees one libheif type with its own function, chosen by the pointer's type.
struct HeifDeleters {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(heif_image* image) const { heif_image_release(image); }
};
template <typename T> using HeifPointer = std::unique_ptr<T, HeifDeleters>;

// libheif loads its decoders once per process.
void initialiseLibheif() {
    // The static's initialiser calls heif_init on the first call only, and C++ makes concurrent
    // first calls wait for it.
    static const bool initialised = [] {
        heif_init(nullptr);
        return true;
    }();
    (void)initialised;
}

QImage copiedRgba(const heif_image* decoded, int width, int height) {
    int stride = 0;
    const std::uint8_t* rows =
        heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    // If the stride were shorter than four bytes a pixel, each row copy would read past its source
    // row.
    if (!rows || stride < width * 4)
        return {};
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        return {};
    // The rows are copied one at a time because libheif's stride may pad them: at width 100 and
    // stride 416, 400 of every 416 bytes are copied.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), rows + std::ptrdiff_t(y) * stride, std::size_t(width) * 4);
    return image;
}

} // namespace

// HEIC and AVIF: the primary image, turned and mirrored as the file says (a
// phone records the way it was held in the file's transformations).
PictureLoad decodeHeif(const QByteArray& bytes) {
    const QString damaged = damagedPictureError(QStringLiteral("HEIF"));
    initialiseLibheif();
    // The context is declared before handle and decoded, so it is freed after them.
    HeifPointer<heif_context> context(heif_context_alloc());
    if (!context)
        return pictureError(damaged);
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                   std::size_t(bytes.size()), nullptr)
            .code != heif_error_Ok)
        return pictureError(damaged);
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return pictureError(damaged);
    HeifPointer<heif_image_handle> handle(rawHandle);
    if (!fitsPictureMemoryLimit(heif_image_handle_get_width(handle.get()),
                                heif_image_handle_get_height(handle.get())))
        return pictureError(damaged);
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                          heif_chroma_interleaved_RGBA, nullptr)
            .code != heif_error_Ok)
        return pictureError(damaged);
    HeifPointer<heif_image> decoded(rawImage);
    const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    // The decoded plane is checked as well, because copiedRgba sizes the QImage and the copies by
    // it.
    if (!fitsPictureMemoryLimit(width, height))
        return pictureError(damaged);
    QImage image = copiedRgba(decoded.get(), width, height);
    if (image.isNull())
        return pictureError(damaged);
    return {image, {}};
}
