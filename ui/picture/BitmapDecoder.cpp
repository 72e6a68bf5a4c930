#include "ui/picture/BitmapBitFields.h"
#include "ui/picture/ByteFields.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"
#include "ui/picture/QtImageReading.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

enum Compression : std::uint32_t { rgb = 0, rle8 = 1, rle4 = 2, bitFields = 3, alphaBitFields = 6 };

struct BitmapHeader {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = rgb;
};

constexpr qsizetype fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t os2HeaderSize = 64;
// From the 52-byte header on (the 64-byte one is OS/2's and has none), the
// masks are the header's own fields after the 40 bytes every header shares.
constexpr std::uint32_t headerWithColourMasks = 52;
constexpr std::uint32_t headerWithAlphaMask = 56;

std::optional<BitmapHeader> readInfoHeader(const QByteArray& bytes, std::uint32_t headerSize) {
    BitmapHeader header;
    header.size = headerSize;
    const qsizetype at = fileHeaderSize + 4;
    if (headerSize == coreHeaderSize) {
        header.width = littleEndian(bytes, at, 2);
        header.height = littleEndian(bytes, at + 2, 2);
        header.planes = littleEndian(bytes, at + 4, 2);
        header.bitCount = littleEndian(bytes, at + 6, 2);
        return header;
    }
    switch (headerSize) {
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
        break;
    default:
        return std::nullopt;
    }
    header.width = static_cast<std::int32_t>(littleEndian(bytes, at, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(bytes, at + 4, 4));
    header.height = std::llabs(height);
    header.topDown = height < 0;
    header.planes = littleEndian(bytes, at + 8, 2);
    header.bitCount = littleEndian(bytes, at + 10, 2);
    header.compression = littleEndian(bytes, at + 12, 4);
    return header;
}

bool compressionFits(const BitmapHeader& header) {
    switch (header.compression) {
    case rgb:
        return true;
    case rle8:
        return header.bitCount == 8;
    case rle4:
        return header.bitCount == 4;
    case bitFields:
    case alphaBitFields:
        return header.bitCount == 16 || header.bitCount == 32;
    default:
        return false;
    }
}

bool bitCountFits(std::uint32_t bitCount) {
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

bool hasMaskFields(const BitmapHeader& header) {
    return header.compression == bitFields || header.compression == alphaBitFields;
}

bool masksInHeader(const BitmapHeader& header) {
    return header.size >= headerWithColourMasks && header.size != os2HeaderSize;
}

// The masks lie in the header from the 52-byte one on, otherwise just after it.
qsizetype masksAt(const BitmapHeader& header) {
    return fileHeaderSize + (masksInHeader(header) ? infoHeaderSize : header.size);
}

bool alphaMaskInHeader(const BitmapHeader& header) {
    return masksInHeader(header) && header.size >= headerWithAlphaMask;
}

int maskCount(const BitmapHeader& header) {
    return header.compression == alphaBitFields || alphaMaskInHeader(header) ? 4 : 3;
}

std::int64_t rowBytes(const BitmapHeader& header) {
    return (header.width * header.bitCount + 31) / 32 * 4;
}

// Qt's reader takes a file whose pixels are cut short and fills the gap, and
// ours reads the rows where they lie, so the sizes the header declares are
// checked against the file first.
std::optional<BitmapHeader> headerFittingFile(const QByteArray& bytes) {
    if (bytes.size() < fileHeaderSize + 4 || !bytes.startsWith("BM"))
        return std::nullopt;
    const std::uint32_t headerSize = littleEndian(bytes, fileHeaderSize, 4);
    if (headerSize < coreHeaderSize || bytes.size() < fileHeaderSize + headerSize)
        return std::nullopt;
    const auto header = readInfoHeader(bytes, headerSize);
    if (!header || header->planes != 1 || !bitCountFits(header->bitCount) ||
        !compressionFits(*header) || !fitsPictureMemoryLimit(header->width, header->height))
        return std::nullopt;
    const std::int64_t pixelsAt = littleEndian(bytes, 10, 4);
    if (pixelsAt < fileHeaderSize + headerSize || pixelsAt >= bytes.size())
        return std::nullopt;
    if (hasMaskFields(*header) && !masksInHeader(*header) &&
        pixelsAt < masksAt(*header) + 4 * maskCount(*header))
        return std::nullopt;
    if (header->compression == rle8 || header->compression == rle4)
        return header;
    if (pixelsAt + rowBytes(*header) * header->height > bytes.size())
        return std::nullopt;
    return header;
}

BitFieldMasks masksOf(const QByteArray& bytes, const BitmapHeader& header) {
    const qsizetype at = masksAt(header);
    if (hasMaskFields(header))
        return {littleEndian(bytes, at, 4), littleEndian(bytes, at + 4, 4),
                littleEndian(bytes, at + 8, 4),
                maskCount(header) == 4 ? littleEndian(bytes, at + 12, 4) : 0};
    BitFieldMasks masks = defaultBitFieldMasks(int(header.bitCount));
    // Plain 32-bit pixels keep their fixed colours; a header with an alpha
    // mask says which of their bits are alpha. Under the 40-byte header the
    // spare byte is never alpha, whatever it holds.
    if (header.bitCount == 32 && alphaMaskInHeader(header))
        masks.alpha = littleEndian(bytes, at + 12, 4);
    return masks;
}

// 16- and 32-bit pixels are read here: Qt's reader only shifts each channel,
// so any mask but 8 bits wide comes out too dark, or black.
PictureLoad decodeBitFields(const QByteArray& bytes, const BitmapHeader& header) {
    const BitFieldMasks masks = masksOf(bytes, header);
    if (!bitFieldMasksAreContiguous(masks))
        return pictureError(damagedBitmapError());
    const BitFieldRows rows{bytes.constData() + littleEndian(bytes, 10, 4), rowBytes(header),
                            int(header.bitCount), header.topDown};
    const QImage image =
        decodeBitFieldPixels(rows, QSize(int(header.width), int(header.height)), masks);
    if (image.isNull())
        return pictureError(damagedBitmapError());
    return {image, {}};
}

// Qt's reader knows only the common header sizes. The masks of the 52- and
// 56-byte headers mean nothing to palette and 24-bit pixels, so it is given
// the same picture with the 40-byte header they all begin with.
QByteArray withInfoHeaderForQt(const QByteArray& bytes, const BitmapHeader& header) {
    if (header.size != headerWithColourMasks && header.size != headerWithAlphaMask)
        return bytes;
    const qsizetype dropped = header.size - infoHeaderSize;
    QByteArray plain = bytes.left(fileHeaderSize + infoHeaderSize);
    plain.append(bytes.constData() + fileHeaderSize + header.size,
                 bytes.size() - fileHeaderSize - header.size);
    qToLittleEndian<quint32>(littleEndian(bytes, 10, 4) - quint32(dropped), plain.data() + 10);
    qToLittleEndian<quint32>(infoHeaderSize, plain.data() + fileHeaderSize);
    return plain;
}

} // namespace

PictureLoad decodeBitmap(const QByteArray& bytes) {
    const auto header = headerFittingFile(bytes);
    if (!header)
        return pictureError(damagedBitmapError());
    if (header->bitCount == 16 || header->bitCount == 32)
        return decodeBitFields(bytes, *header);
    const std::vector<QImage> images = readImagesWithQt(withInfoHeaderForQt(bytes, *header), "bmp");
    if (images.empty())
        return pictureError(damagedBitmapError());
    return {images.front(), {}};
}
