#pragma once

#include <QByteArray>

#include <cstdint>

// Overwrites a little-endian field of a finished file, to make damaged copies
// of good ones.
inline void putU16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

inline void putU32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    putU16(bytes, at, value & 0xFFFF);
    putU16(bytes, at + 2, value >> 16);
}
