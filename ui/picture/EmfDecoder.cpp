/*
 * Renders an EMF metafile to a QImage. The header is checked against the data, and its frame gives
 * a pixel size. From that and the display size a canvas size is chosen; libemf2svg converts the
 * file to SVG at that size, and Qt's SVG renderer paints it on a white canvas. Any failed step
 * returns the damaged-metafile error.
 */
#include "ui/picture/ByteFields.h"
#include "ui/picture/MetafileCanvas.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"
#include "ui/picture/SvgImageProportions.h"

#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr qsizetype headerSize = 88;
constexpr std::uint32_t headerRecordType = 1;
constexpr std::uint32_t emfSignature = 0x464D4520; // " EMF"

std::uint32_t uint32At(const QByteArray& bytes, qsizetype at) {
    return littleEndianAt(bytes.constData() + at, 4);
}

// Sign-extends into 64 bits, so the difference of two frame edges cannot overflow.
std::int64_t int32At(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::int32_t>(uint32At(bytes, at));
}

struct EmfHeader {
    qsizetype fileBytes = 0;
    double widthPixels = 0;
    double heightPixels = 0;
};

// libemf2svg reads the description as strings that end at a null character,
// wherever that lies: it must lie within the header record. Some writers
// count the characters without the final null, which then follows them.
bool descriptionFits(const QByteArray& bytes, std::uint32_t recordBytes) {
    // Offset 60 holds the description's length in 16-bit characters, and 64 its offset in the
    // record; an offset of zero means there is none.
    const std::uint64_t characters = uint32At(bytes, 60);
    const std::uint64_t at = uint32At(bytes, 64);
    if (at == 0)
        return true;
    // Worked in 64 bits, so a huge count cannot wrap past the check that the text lies within the
    // record.
    if (at < headerSize || characters == 0 || at + 2 * characters > recordBytes)
        return false;
    // Any 16-bit null before the record ends is accepted, which covers writers whose count leaves
    // out the terminator.
    for (std::uint64_t unit = at; unit + 2 <= recordBytes; unit += 2) {
        if (littleEndianAt(bytes.constData() + unit, 2) == 0)
            return true;
    }
    return false;
}

// The frame is the picture's extent in hundredths of a millimetre.
std::optional<EmfHeader> readHeader(const QByteArray& bytes) {
    if (bytes.size() < headerSize || uint32At(bytes, 0) != headerRecordType ||
        uint32At(bytes, 40) != emfSignature)
        return std::nullopt;
    const std::uint32_t recordBytes = uint32At(bytes, 4);
    const std::uint32_t fileBytes = uint32At(bytes, 48);
    // The file size may be less than the data's, and the bytes past it are cut off before
    // conversion.
    if (recordBytes < headerSize || recordBytes % 4 != 0 || fileBytes < recordBytes ||
        fileBytes > static_cast<std::uint64_t>(bytes.size()) ||
        !descriptionFits(bytes, recordBytes))
        return std::nullopt;
    // Offsets 24 to 36 hold the left, top, right and bottom edges; an empty or inverted frame is
    // rejected.
    const std::int64_t frameWidth = int32At(bytes, 32) - int32At(bytes, 24);
    const std::int64_t frameHeight = int32At(bytes, 36) - int32At(bytes, 28);
    if (frameWidth <= 0 || frameHeight <= 0)
        return std::nullopt;
    // 96 pixels per inch over 2540 hundredths of a millimetre per inch: a frame 21000 wide gives
    // about 793.7 pixels.
    constexpr double pixelsPerHundredthMillimetre = 96.0 / 2540.0;
    return EmfHeader{static_cast<qsizetype>(fileBytes),
                     static_cast<double>(frameWidth) * pixelsPerHundredthMillimetre,
                     static_cast<double>(frameHeight) * pixelsPerHundredthMillimetre};
}

std::optional<QByteArray> convertToSvg(const QByteArray& emf, QSize size) {
    // emf2svg takes a writable pointer, and data() on this copy detaches it from the caller's
    // bytes.
    QByteArray contents = emf;
    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    // EMF+ records come with plain EMF ones to fall back on; those are drawn.
    options.emfplus = false;
    options.svgDelimiter = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    char* out = nullptr;
    std::size_t outLength = 0;
    const int converted = emf2svg(contents.data(), static_cast<std::size_t>(contents.size()), &out,
                                  &outLength, &options);
    // Ownership is taken before the result is checked, so a buffer returned alongside a failure is
    // still freed.
    const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
    if (!converted || !out)
        return std::nullopt;
    return QByteArray(out, static_cast<qsizetype>(outLength));
}

} // namespace

PictureLoad decodeEmf(const QByteArray& bytes, QSize displaySize) {
    const auto header = readHeader(bytes);
    if (!header)
        return pictureError(damagedMetafileError());
    const auto size = metafileCanvasSize(header->widthPixels, header->heightPixels, displaySize);
    if (!size)
        return pictureError(damagedMetafileError());
    const auto svg = convertToSvg(bytes.first(header->fileBytes), *size);
    if (!svg)
        return pictureError(damagedMetafileError());
    QSvgRenderer renderer(withBitmapsInProportion(*svg));
    if (!renderer.isValid())
        return pictureError(damagedMetafileError());
    QImage image = whiteCanvas(*size);
    if (image.isNull())
        return pictureError(damagedMetafileError());
    QPainter painter(&image);
    renderer.render(&painter, QRectF(image.rect()));
    painter.end();
    return {image, {}};
}
