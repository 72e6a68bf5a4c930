#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Collects little-endian values into one buffer, written to disk in one go.
class ByteWriter {
public:
    void reserve(std::size_t size) { bytes_.reserve(size); }

    void byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

    void int32(std::int32_t value) { unsignedValue(static_cast<std::uint32_t>(value), 4); }

    void float64(double value) { unsignedValue(std::bit_cast<std::uint64_t>(value), 8); }

    void bytes(std::string_view part) { bytes_.append(part); }

    const std::string& data() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    void unsignedValue(std::uint64_t value, std::size_t size) {
        char part[8];
        for (std::size_t i = 0; i < size; ++i, value >>= 8)
            part[i] = static_cast<char>(value & 0xff);
        bytes_.append(part, size);
    }

    std::string bytes_;
};
