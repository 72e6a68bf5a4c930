#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>

// EXIF blocks as cameras write them into a JPEG's APP1 marker, for the tests
// and the fuzz seeds.

enum class TiffByteOrder { intel, motorola };

// "Exif\0\0", a TIFF header in that byte order and IFD0 with two entries: the
// camera's make, its text after the directory, and the orientation.
QByteArray exifBlock(int orientation, TiffByteOrder order = TiffByteOrder::intel);

// Where the fields of that block lie, for tests that damage them.
namespace exifBlockLayout {
inline constexpr int tiffAt = 6;
inline constexpr int directoryOffsetAt = tiffAt + 4;
inline constexpr int directoryAt = tiffAt + 8;
inline constexpr int orientationEntryAt = directoryAt + 2 + 12;
// Within an entry.
inline constexpr int typeAt = 2;
inline constexpr int countAt = 4;
inline constexpr int valueAt = 8;
} // namespace exifBlockLayout

// Writes the unsigned field of size bytes at the position in the byte order.
void putTiffField(QByteArray& block, int at, std::uint32_t value, int size, TiffByteOrder order);

// A PNG chunk's check sum over its type and data.
std::uint32_t pngChunkCrc(const QByteArray& typeAndData);

// The PNG file with an eXIf chunk holding the EXIF data, after its header.
QByteArray pngWithExif(const QByteArray& png, const QByteArray& exifData);

// The simple WebP file of a picture of that size made an extended one, with
// an EXIF chunk holding the EXIF data.
QByteArray webpWithExif(const QByteArray& webp, QSize size, const QByteArray& exifData);
