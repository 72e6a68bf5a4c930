/*
 * Builds test image metadata by hand. exifBlock writes a minimal EXIF block in either TIFF byte
 * order: a header, one directory with two 12-byte entries, and the make text after it. The other
 * functions wrap EXIF data into a PNG as an eXIf chunk, or into a simple WebP by turning it into
 * an extended file with an EXIF chunk. putTiffField writes every multi-byte field, little-endian
 * for intel and big-endian for motorola.
 */
#include "tests/support/ExifBlock.h"

namespace {

constexpr std::uint32_t asciiType = 2;
constexpr std::uint32_t shortType = 3;

// Appends one directory entry whose value, or the offset of its value, is
// written as the type's own size within the four-byte value field.
void appendEntry(QByteArray& block, std::uint32_t tag, std::uint32_t type, std::uint32_t count,
                 std::uint32_t value, int valueSize, TiffByteOrder order) {
    // Entries are appended in order, so the directory's layout is fixed by the order of the calls.
    const int at = int(block.size());
    block.append(12, '\0');
    putTiffField(block, at, tag, 2, order);
    putTiffField(block, at + exifBlockLayout::typeAt, type, 2, order);
    putTiffField(block, at + exifBlockLayout::countAt, count, 4, order);
    putTiffField(block, at + exifBlockLayout::valueAt, value, valueSize, order);
}

} // namespace

void putTiffField(QByteArray& block, int at, std::uint32_t value, int size, TiffByteOrder order) {
    for (int i = 0; i < size; ++i) {
        const int shift = order == TiffByteOrder::intel ? 8 * i : 8 * (size - 1 - i);
        block[at + i] = char(value >> shift & 0xff);
    }
}

QByteArray exifBlock(int orientation, TiffByteOrder order) {
    using namespace exifBlockLayout;
    // Nineteen bytes include the terminating null in the count. That is more than four bytes, so
    // the value field holds an offset to the text.
    static const QByteArray make("Vardel test camera", 19);
    // The length keeps the two null bytes after the "Exif" text.
    QByteArray block("Exif\0\0", tiffAt);
    // The six zero bytes are filled next with the value 42 and the directory offset.
    block.append(order == TiffByteOrder::intel ? "II" : "MM").append(6, '\0');
    putTiffField(block, tiffAt + 2, 42, 2, order);
    // TIFF offsets count from the byte-order mark, so the directory at 14 is written as 8.
    putTiffField(block, directoryOffsetAt, directoryAt - tiffAt, 4, order);
    block.append(2, '\0');
    putTiffField(block, directoryAt, 2, 2, order);
    // The make text follows both entries and the four-byte next-directory link: 28 + 12 + 4 = 44,
    // written as 38 relative to the TIFF header.
    const std::uint32_t makeAt = orientationEntryAt + 12 + 4 - tiffAt;
    appendEntry(block, 0x010f, asciiType, std::uint32_t(make.size()), makeAt, 4, order);
    // A short value fills the first two bytes of the four-byte value field.
    appendEntry(block, 0x0112, shortType, 1, std::uint32_t(orientation), 2, order);
    block.append(4, '\0'); // no further directory
    return block.append(make);
}

namespace {

QByteArray bigEndian32(std::uint32_t value) {
    QByteArray bytes(4, '\0');
    putTiffField(bytes, 0, value, 4, TiffByteOrder::motorola);
    return bytes;
}

QByteArray littleEndianField(std::uint32_t value, int size) {
    QByteArray bytes(size, '\0');
    putTiffField(bytes, 0, value, size, TiffByteOrder::intel);
    return bytes;
}

} // namespace

// Bitwise CRC, starting from all ones, shifting right one bit at a time and inverting at the end.
std::uint32_t pngChunkCrc(const QByteArray& typeAndData) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : typeAndData) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
    }
    return ~crc;
}

QByteArray pngWithExif(const QByteArray& png, const QByteArray& exifData) {
    // That is 33 bytes: an 8-byte signature, then IHDR's length, type, 13 data bytes and check
    // sum.
    constexpr int afterHeader = 8 + 8 + 13 + 4; // signature, then IHDR and its check sum
    const QByteArray typeAndData = "eXIf" + exifData;
    // The length counts only the data, while the check sum also covers the type.
    const QByteArray chunk = bigEndian32(std::uint32_t(exifData.size())) + typeAndData +
                             bigEndian32(pngChunkCrc(typeAndData));
    return png.left(afterHeader) + chunk + png.mid(afterHeader);
}

QByteArray webpWithExif(const QByteArray& webp, QSize size, const QByteArray& exifData) {
    constexpr std::uint32_t exifFlag = 0x08;
    // The VP8X chunk holds 10 bytes: flags with the EXIF bit set, then width and height minus one
    // in three bytes each.
    QByteArray chunks = "VP8X" + littleEndianField(10, 4) + littleEndianField(exifFlag, 4) +
                        littleEndianField(std::uint32_t(size.width() - 1), 3) +
                        littleEndianField(std::uint32_t(size.height() - 1), 3);
    // The first 12 bytes are the old RIFF header ("RIFF", size, "WEBP"), which is replaced; its
    // chunks are kept.
    chunks += webp.mid(12);
    chunks += "EXIF" + littleEndianField(std::uint32_t(exifData.size()), 4) + exifData;
    // Chunks of odd length are padded to an even number of bytes.
    if (exifData.size() % 2)
        chunks += '\0';
    // The RIFF size counts "WEBP" plus the chunks, hence the extra four.
    return "RIFF" + littleEndianField(std::uint32_t(chunks.size() + 4), 4) + "WEBP" + chunks;
}
