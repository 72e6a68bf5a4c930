#pragma once

#include <QByteArray>

#include <cstdint>

// The unsigned little-endian field of size bytes (at most four) at bytes,
// which the caller has checked lie within the data.
inline std::uint32_t littleEndianAt(const unsigned char* bytes, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

inline std::uint32_t littleEndianAt(const char* bytes, int size) {
    return littleEndianAt(reinterpret_cast<const unsigned char*>(bytes), size);
}

// Unsigned fields of size bytes at a position the caller has checked is inside.
inline std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    return littleEndianAt(bytes.constData() + at, size);
}

inline std::uint32_t bigEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}
