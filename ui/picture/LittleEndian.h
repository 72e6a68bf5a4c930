#pragma once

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
