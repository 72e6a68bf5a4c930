#include "storage/ByteReader.h"

#include <algorithm>

namespace {
// Large enough for the longest record, small enough to cost nothing.
constexpr std::size_t pieceSize = 64 * 1024;
} // namespace

void ByteReader::fillWindow(std::size_t count) {
    if (!source_)
        throw DamagedData();
    std::size_t filled = window_.size();
    // A small file gets a buffer no larger than itself.
    const std::size_t wanted = std::max(count, std::min(pieceSize, remaining_));
    if (buffer_.size() < wanted) {
        std::string larger(wanted, '\0');
        if (filled > 0)
            std::memcpy(larger.data(), window_.data(), filled);
        buffer_ = std::move(larger);
    } else if (filled > 0) {
        std::memmove(buffer_.data(), window_.data(), filled);
    }
    window_ = std::string_view(buffer_.data(), filled);
    // Never past the size the source announced; count fits within it.
    const std::size_t end = std::min(buffer_.size(), remaining_);
    while (filled < count) {
        const std::size_t got = source_(buffer_.data() + filled, end - filled);
        if (got == 0)
            throw DamagedData();
        filled += got;
        window_ = std::string_view(buffer_.data(), filled);
    }
}
