#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

// Raised while reading catalogue bytes that end early or hold a record no
// writer makes.
struct DamagedData {};

static_assert(std::endian::native == std::endian::little,
              "the catalogue file's numbers are read as they lie in memory");

// Reads little-endian values from bytes held in memory or streamed from a
// source in pieces. A streamed reader holds no more than the piece in hand, so
// a huge or hostile file costs no more memory than the records really read.
class ByteReader {
public:
    // Puts up to `most` bytes at `into` and gives their count, 0 at the end.
    using Source = std::function<std::size_t(char* into, std::size_t most)>;

    explicit ByteReader(std::string_view bytes) : window_(bytes), remaining_(bytes.size()) {}

    // `size` is what the source says it holds; a source that ends before that
    // is damage like any other early end.
    ByteReader(Source source, std::size_t size) : source_(std::move(source)), remaining_(size) {}

    // The bytes left, as far as the source's size tells.
    std::size_t remaining() const { return remaining_; }

    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes(1)[0]); }

    std::int32_t int32() { return static_cast<std::int32_t>(littleEndian<std::uint32_t>()); }

    double float64() { return std::bit_cast<double>(littleEndian<std::uint64_t>()); }

    // The bytes already in hand, not read yet; they last until the next read.
    std::string_view inHand() const { return window_; }

    // The next count bytes; a streamed reader's view lasts until the next read.
    std::string_view bytes(std::size_t count) {
        if (count > remaining_)
            throw DamagedData();
        if (count > window_.size())
            fillWindow(count);
        const std::string_view part = window_.substr(0, count);
        window_.remove_prefix(count);
        remaining_ -= count;
        return part;
    }

private:
    template <typename Unsigned> Unsigned littleEndian() {
        Unsigned value;
        std::memcpy(&value, bytes(sizeof value).data(), sizeof value);
        return value;
    }

    // Makes the window hold at least count bytes, keeping those not read yet.
    void fillWindow(std::size_t count);

    Source source_;
    std::string buffer_;
    std::string_view window_; // the bytes not read yet that are in hand
    std::size_t remaining_;
};
