#include "ui/picture/ExifOrientation.h"

#include "ui/picture/ByteFields.h"

#include <QTransform>

#include <cstdint>

namespace {

constexpr int upright = 1;
constexpr std::uint32_t orientationTag = 0x0112;
constexpr std::uint32_t shortType = 3;
constexpr qint64 tiffHeaderSize = 8;
constexpr qint64 entrySize = 12;

// The fields of a TIFF structure in the byte order its header names. Callers
// check that a field lies within the data before reading it.
struct TiffFields {
    const QByteArray& tiff;
    bool bigEndianOrder;

    bool holds(qint64 at, qint64 size) const { return at >= 0 && at + size <= tiff.size(); }
    std::uint32_t at(qint64 offset, int size) const {
        return bigEndianOrder ? bigEndian(tiff, offset, size) : littleEndian(tiff, offset, size);
    }
};

// The orientation tag of IFD0, the one describing the main picture. The
// directory must lie wholly within the data: a count running past the end,
// as damaged or hostile files declare, means the tag cannot be trusted.
int orientationOfFirstDirectory(const TiffFields& fields) {
    const qint64 directory = fields.at(4, 4);
    if (!fields.holds(directory, 2))
        return upright;
    const qint64 entries = fields.at(directory, 2);
    if (!fields.holds(directory + 2, entries * entrySize))
        return upright;
    for (qint64 entry = directory + 2; entry < directory + 2 + entries * entrySize;
         entry += entrySize) {
        if (fields.at(entry, 2) != orientationTag)
            continue;
        if (fields.at(entry + 2, 2) != shortType || fields.at(entry + 4, 4) != 1)
            return upright;
        const int value = int(fields.at(entry + 8, 2));
        return value >= 1 && value <= 8 ? value : upright;
    }
    return upright;
}

int orientationOfTiff(const QByteArray& tiff) {
    if (tiff.size() < tiffHeaderSize)
        return upright;
    const bool intelOrder = tiff.startsWith("II");
    if (!intelOrder && !tiff.startsWith("MM"))
        return upright;
    const TiffFields fields{tiff, !intelOrder};
    if (fields.at(2, 2) != 42)
        return upright;
    return orientationOfFirstDirectory(fields);
}

// Each orientation as mirror images, made in place, then a clockwise turn,
// which needs a copy: only the quarter turns make one.
struct Placement {
    bool mirrorLeftToRight;
    bool mirrorTopToBottom;
    int clockwiseTurn;
};

Placement placementOf(int orientation) {
    constexpr Placement placements[] = {{false, false, 0}, {true, false, 0},   {true, true, 0},
                                        {false, true, 0},  {true, false, 270}, {false, false, 90},
                                        {true, false, 90}, {false, false, 270}};
    return placements[orientation - 1];
}

const QByteArray exifPrefix("Exif\0\0", 6);

} // namespace

bool isExifPayload(const QByteArray& app1Payload) {
    return app1Payload.startsWith(exifPrefix);
}

int exifOrientation(const QByteArray& exifData) {
    if (isExifPayload(exifData))
        return orientationOfTiff(exifData.mid(exifPrefix.size()));
    return orientationOfTiff(exifData);
}

bool exifOrientationSwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

QImage uprightImage(QImage image, int orientation) {
    if (orientation < 1 || orientation > 8)
        return image;
    const Placement placement = placementOf(orientation);
    if (placement.mirrorLeftToRight || placement.mirrorTopToBottom)
        image = std::move(image).mirrored(placement.mirrorLeftToRight, placement.mirrorTopToBottom);
    if (placement.clockwiseTurn != 0)
        image = image.transformed(QTransform().rotate(placement.clockwiseTurn));
    return image;
}
