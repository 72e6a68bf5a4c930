#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Raised while reading catalogue bytes that end early or hold a record no
// writer makes.
struct DamagedData {};

static_assert(std::endian::native == std::endian::little,
              "the catalogue file's numbers are read as they lie in memory");

// Reads little-endian values from a buffer that holds a whole file.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - position_; }

    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes(1)[0]); }

    std::int32_t int32() { return static_cast<std::int32_t>(littleEndian<std::uint32_t>()); }

    double float64() { return std::bit_cast<double>(littleEndian<std::uint64_t>()); }

    std::string_view bytes(std::size_t count) {
        if (count > remaining())
            throw DamagedData();
        const std::string_view part = bytes_.substr(position_, count);
        position_ += count;
        return part;
    }

private:
    template <typename Unsigned> Unsigned littleEndian() {
        Unsigned value;
        std::memcpy(&value, bytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};
