#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "the catalogue file's numbers are written as they lie in memory");

// Collects little-endian values in a buffer of fixed size that goes to its
// sink in large pieces, whenever it fills and on flush().
class ByteWriter {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit ByteWriter(Sink sink, std::size_t bufferSize = 1 << 20)
        : sink_(std::move(sink)), buffer_(new char[bufferSize]), size_(bufferSize) {}

    void byte(std::uint8_t value) { *room(1) = static_cast<char>(value); }

    void int32(std::int32_t value) { littleEndian(static_cast<std::uint32_t>(value)); }

    void float64(double value) { littleEndian(std::bit_cast<std::uint64_t>(value)); }

    void bytes(std::string_view part) {
        if (part.empty())
            return;
        if (part.size() > size_) {
            flush();
            sink_(part);
            return;
        }
        std::memcpy(room(part.size()), part.data(), part.size());
    }

    // The most bytes room() gives at once.
    std::size_t capacity() const { return size_; }

    // A place for count bytes (no more than the capacity) that the caller
    // fills at once.
    char* room(std::size_t count) {
        if (used_ + count > size_)
            flush();
        char* place = buffer_.get() + used_;
        used_ += count;
        return place;
    }

    // Hands everything collected so far to the sink.
    void flush() {
        if (used_ > 0)
            sink_(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }

private:
    template <typename Unsigned> void littleEndian(Unsigned value) {
        std::memcpy(room(sizeof value), &value, sizeof value);
    }

    Sink sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_;
    std::size_t used_ = 0;
};
