/*
 * Stores many texts end to end in one string, with the end offset of each in ends_ and its card
 * index in indices_. Example: adding "ab" then "c" gives ends 2 and 3, and text(1) reads bytes 2
 * to 3.
 */
#include "core/PackedTexts.h"

void PackedTexts::add(std::int32_t index, std::string_view text) {
    indices_.push_back(index);
    bytes_.append(text);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

std::string_view PackedTexts::text(std::size_t k) const {
    const std::size_t begin = k == 0 ? 0 : ends_[k - 1];
    return std::string_view(bytes_).substr(begin, ends_[k] - begin);
}

std::size_t PackedTexts::heldBytes() const {
    return indices_.capacity() * sizeof(std::int32_t) + ends_.capacity() * sizeof(std::uint32_t) +
           bytes_.capacity();
}

void PackedTexts::reserve(std::size_t texts, std::size_t bytes) {
    indices_.reserve(texts);
    ends_.reserve(texts);
    bytes_.reserve(bytes);
}

void PackedTexts::shrinkToFit() {
    indices_.shrink_to_fit();
    ends_.shrink_to_fit();
    bytes_.shrink_to_fit();
}

void PackedTexts::release() {
    indices_ = {};
    ends_ = {};
    bytes_ = {};
}
