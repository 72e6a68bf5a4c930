#include "ui/picture/ByteFields.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"
#include "ui/picture/QtImageReading.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct BitmapHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
};

enum Compression : std::uint32_t { rgb = 0, rle8 = 1, rle4 = 2, bitFields = 3 };

constexpr qsizetype fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;

std::optional<BitmapHeader> readInfoHeader(const QByteArray& bytes, std::uint32_t headerSize) {
    BitmapHeader header;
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
    header.height = std::llabs(static_cast<std::int32_t>(littleEndian(bytes, at + 4, 4)));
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

// Qt's reader takes a file whose pixels are cut short and fills the gap, so
// the sizes the header declares are checked against the file first.
bool headerFitsFile(const QByteArray& bytes) {
    if (bytes.size() < fileHeaderSize + 4 || !bytes.startsWith("BM"))
        return false;
    const std::uint32_t headerSize = littleEndian(bytes, fileHeaderSize, 4);
    if (headerSize < coreHeaderSize || bytes.size() < fileHeaderSize + headerSize)
        return false;
    const auto header = readInfoHeader(bytes, headerSize);
    if (!header || header->planes != 1 || !bitCountFits(header->bitCount) ||
        !compressionFits(*header) || !fitsPictureMemoryLimit(header->width, header->height))
        return false;
    const std::int64_t pixelsAt = littleEndian(bytes, 10, 4);
    if (pixelsAt < fileHeaderSize + headerSize || pixelsAt >= bytes.size())
        return false;
    if (header->compression == rle8 || header->compression == rle4)
        return true;
    const std::int64_t rowBytes = (header->width * header->bitCount + 31) / 32 * 4;
    return pixelsAt + rowBytes * header->height <= bytes.size();
}

} // namespace

PictureLoad decodeBitmap(const QByteArray& bytes) {
    if (!headerFitsFile(bytes))
        return pictureError(damagedBitmapError());
    const std::vector<QImage> images = readImagesWithQt(bytes, "bmp");
    if (images.empty())
        return pictureError(damagedBitmapError());
    return {images.front(), {}};
}
