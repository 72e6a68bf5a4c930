/*
 * Inserts PNG tEXt chunks into an existing PNG byte by byte. textChunk frames a key, a zero
 * separator and a value with a length and a CRC, and withTextChunks splices the chunks in just
 * before the final IEND chunk.
 */
#include "tests/support/PngTextChunks.h"

#include <QtEndian>

#include <array>
#include <cstdint>

namespace {

// The standard CRC-32 that PNG uses, here taken over a chunk's type and data. The lookup table is
// built once, on the first call.
std::uint32_t pngCrc(const QByteArray& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

QByteArray bigEndian(std::uint32_t value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray textChunk(const QByteArray& key, const QByteArray& value) {
    // The length field counts only the data, not the 4-byte type, hence the minus 4. Key "a" and
    // value "bc" give 1+1+2=4.
    const QByteArray typeAndData = "tEXt" + key + '\0' + value;
    return bigEndian(static_cast<std::uint32_t>(typeAndData.size() - 4)) + typeAndData +
           bigEndian(pngCrc(typeAndData));
}

} // namespace

QByteArray withTextChunks(const QByteArray& png,
                          const std::vector<std::pair<QByteArray, QByteArray>>& texts) {
    // IEND is the last chunk: its length (zero), its type and its CRC.
    const qsizetype end = png.size() - 12;
    QByteArray chunks;
    for (const auto& [key, value] : texts)
        chunks += textChunk(key, value);
    return png.left(end) + chunks + png.mid(end);
}
