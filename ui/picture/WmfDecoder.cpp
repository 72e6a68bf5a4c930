/*
 * Turns WMF bytes into a QImage with libwmf. play first checks the optional placeable header and
 * the standard header. It then opens a libwmf API on a copy of the bytes and scans them for the
 * drawing's bounds. Next it picks a canvas size and replays the records onto a white canvas
 * through WmfPainterDevice. A failing step yields no image, which decodeWmf reports as a damaged
 * metafile.
 */
#include "ui/picture/ByteFields.h"
#include "ui/picture/MetafileCanvas.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"
#include "ui/picture/WmfPainterDevice.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// A file whose first four bytes hold this value starts with a placeable header.
constexpr std::uint32_t placeableKey = 0x9AC6CDD7;
constexpr qsizetype placeableHeaderSize = 22;
// The standard header that follows the placeable one, or starts the file when there is none.
constexpr qsizetype standardHeaderSize = 18;
// Placeable frames are converted at this many pixels per inch, and libwmf is asked for sizes at
// the same resolution.
constexpr double screenDpi = 96;

std::int16_t int16At(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::int16_t>(littleEndian(bytes, at, 2));
}

// The placeable header gives the picture's frame in logical units and how
// many of those make an inch.
struct PlaceableHeader {
    QRectF frame;
    int unitsPerInch = 0;
};

bool isPlaceable(const QByteArray& bytes) {
    return bytes.size() >= 4 && littleEndian(bytes, 0, 4) == placeableKey;
}

std::optional<PlaceableHeader> readPlaceableHeader(const QByteArray& bytes) {
    if (bytes.size() < placeableHeaderSize)
        return std::nullopt;
    // The four signed fields at offsets 6 to 12 are two corners. A frame whose right edge lies
    // left of its left edge has a negative width, hence std::abs in canvasSize.
    const QRectF frame(QPointF(int16At(bytes, 6), int16At(bytes, 8)),
                       QPointF(int16At(bytes, 10), int16At(bytes, 12)));
    const int unitsPerInch = static_cast<int>(littleEndian(bytes, 14, 2));
    // A zero unitsPerInch would divide by zero in canvasSize, and a zero-width frame gives no
    // canvas.
    if (unitsPerInch == 0 || frame.width() == 0 || frame.height() == 0)
        return std::nullopt;
    return PlaceableHeader{frame, unitsPerInch};
}

// libwmf reads a header whose type and size are wrong as records; the check
// turns such a file away first.
bool standardHeaderFits(const QByteArray& bytes, qsizetype at) {
    constexpr std::uint32_t memoryMetafile = 1;
    constexpr std::uint32_t diskMetafile = 2;
    constexpr std::uint32_t headerWords = 9;
    if (bytes.size() < at + standardHeaderSize)
        return false;
    const std::uint32_t type = littleEndian(bytes, at, 2);
    // libwmf sets aside a buffer of the largest record's declared size.
    const std::int64_t largestRecordBytes = std::int64_t{littleEndian(bytes, at + 12, 4)} * 2;
    // Nine header words make the 18 bytes of standardHeaderSize.
    return (type == memoryMetafile || type == diskMetafile) &&
           littleEndian(bytes, at + 2, 2) == headerWords && largestRecordBytes <= bytes.size() - at;
}

using WmfApi = std::unique_ptr<wmfAPI, decltype(&wmf_api_destroy)>;

// libwmf says nothing on stderr, and passes over the few slips of real
// metafiles that it can draw around.
WmfApi createApi() {
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = installWmfPainterDevice;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    const wmf_error_t error = wmf_api_create(&api, flags, &options);
    // Taken into ownership before the error is checked, so an API that libwmf did allocate is
    // still destroyed; unique_ptr calls no deleter on null.
    WmfApi owned(api, &wmf_api_destroy);
    if (error != wmf_E_None)
        owned.reset();
    return owned;
}

// Without a placeable header libwmf estimates the size from what is drawn.
std::optional<QSize> canvasSize(wmfAPI* api, const std::optional<PlaceableHeader>& placeable,
                                QSize displaySize) {
    if (placeable) {
        // Example: a frame 2880 units wide at 1440 units per inch is 2880 × 96 / 1440 = 192
        // pixels.
        const double scale = screenDpi / placeable->unitsPerInch;
        return metafileCanvasSize(std::abs(placeable->frame.width()) * scale,
                                  std::abs(placeable->frame.height()) * scale, displaySize);
    }
    unsigned width = 0;
    unsigned height = 0;
    if (wmf_display_size(api, &width, &height, screenDpi, screenDpi) != wmf_E_None)
        return std::nullopt;
    return metafileCanvasSize(width, height, displaySize);
}

std::optional<QImage> play(const QByteArray& bytes, QSize displaySize) {
    std::optional<PlaceableHeader> placeable;
    if (isPlaceable(bytes)) {
        placeable = readPlaceableHeader(bytes);
        if (!placeable)
            return std::nullopt;
    }
    if (!standardHeaderFits(bytes, placeable ? placeableHeaderSize : 0))
        return std::nullopt;
    const WmfApi api = createApi();
    // wmf_mem_open takes a writable pointer, and data() detaches this copy, so the caller's bytes
    // are not touched.
    QByteArray contents = bytes;
    wmfD_Rect bounds{};
    if (!api ||
        wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(contents.data()),
                     static_cast<long>(contents.size())) != wmf_E_None ||
        wmf_scan(api.get(), 0, &bounds) != wmf_E_None)
        return std::nullopt;
    const auto size = canvasSize(api.get(), placeable, displaySize);
    if (!size)
        return std::nullopt;
    // whiteCanvas may give a null image, which ends the decode here.
    QImage image = whiteCanvas(*size);
    if (image.isNull())
        return std::nullopt;
    wmf_error_t played = wmf_E_None;
    {
        WmfPainterDevice device(image, placeable ? std::optional(placeable->frame) : std::nullopt,
                                bounds);
        // The device is detached before its scope ends, so libwmf keeps no pointer to it once it
        // is destroyed.
        attachWmfPainterDevice(api.get(), &device);
        played = wmf_play(api.get(), 0, &bounds);
        attachWmfPainterDevice(api.get(), nullptr);
    }
    if (played != wmf_E_None)
        return std::nullopt;
    return image;
}

} // namespace

PictureLoad decodeWmf(const QByteArray& bytes, QSize displaySize) {
    const auto image = play(bytes, displaySize);
    if (!image)
        return pictureError(damagedMetafileError());
    return {*image, {}};
}
