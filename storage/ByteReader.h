#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Raised while reading catalogue bytes that end early or hold a record no
// writer makes.
struct DamagedData {};

// Reads little-endian values from a buffer that holds a whole file.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - position_; }

    std::uint8_t byte() {
        need(1);
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }

    std::int32_t int32() { return static_cast<std::int32_t>(unsignedValue(4)); }

    double float64() { return std::bit_cast<double>(unsignedValue(8)); }

    std::string_view bytes(std::size_t count) {
        need(count);
        const std::string_view part = bytes_.substr(position_, count);
        position_ += count;
        return part;
    }

private:
    void need(std::size_t count) const {
        if (count > remaining())
            throw DamagedData();
    }

    std::uint64_t unsignedValue(std::size_t size) {
        const std::string_view part = bytes(size);
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;)
            value = value << 8 | static_cast<std::uint8_t>(part[i]);
        return value;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};
