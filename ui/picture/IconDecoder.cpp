#include "ui/picture/ByteFields.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"
#include "ui/picture/QtImageReading.h"

#include <algorithm>

namespace {

constexpr qsizetype directorySize = 6;
constexpr qsizetype entrySize = 16;
constexpr qsizetype bitmapHeaderSize = 40;
const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// An icon image is a bitmap without its file header (its height counts the
// colour rows and the mask rows) or a whole PNG file.
bool declaredSizeFits(const QByteArray& image) {
    if (image.startsWith(pngSignature))
        return image.size() >= 24 &&
               fitsPictureMemoryLimit(bigEndian(image, 16, 4), bigEndian(image, 20, 4));
    if (image.size() < bitmapHeaderSize || littleEndian(image, 0, 4) < bitmapHeaderSize)
        return false;
    const auto width = static_cast<std::int32_t>(littleEndian(image, 4, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(image, 8, 4));
    return fitsPictureMemoryLimit(width, height / 2);
}

// Qt's reader seeks wherever an entry points and makes do with what it finds,
// so the directory and every entry are checked against the file first.
bool directoryFitsFile(const QByteArray& bytes) {
    if (bytes.size() < directorySize || littleEndian(bytes, 0, 2) != 0 ||
        littleEndian(bytes, 2, 2) != 1)
        return false;
    const qsizetype count = littleEndian(bytes, 4, 2);
    const qsizetype imagesFrom = directorySize + count * entrySize;
    if (count == 0 || bytes.size() < imagesFrom)
        return false;
    for (qsizetype entry = directorySize; entry < imagesFrom; entry += entrySize) {
        const qsizetype size = littleEndian(bytes, entry + 8, 4);
        const qsizetype at = littleEndian(bytes, entry + 12, 4);
        if (at < imagesFrom || size > bytes.size() - at || !declaredSizeFits(bytes.mid(at, size)))
            return false;
    }
    return true;
}

std::int64_t area(const QImage& image) {
    return std::int64_t{image.width()} * image.height();
}

} // namespace

PictureLoad decodeIcon(const QByteArray& bytes) {
    if (!directoryFitsFile(bytes))
        return pictureError(damagedIconError());
    const std::vector<QImage> images = readImagesWithQt(bytes, "ico");
    if (images.empty())
        return pictureError(damagedIconError());
    const auto largest =
        std::max_element(images.begin(), images.end(), [](const QImage& a, const QImage& b) {
            return std::pair(area(a), a.depth()) < std::pair(area(b), b.depth());
        });
    return {*largest, {}};
}
