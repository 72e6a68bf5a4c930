#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Texts kept for many cards at once, each with the index of its card: one
// block of bytes and two arrays, so that keeping a million old texts costs
// three allocations, not a million.
class PackedTexts {
public:
    void add(std::int32_t index, std::string_view text);
    std::size_t count() const { return indices_.size(); }
    std::int32_t index(std::size_t k) const { return indices_[k]; }
    std::string_view text(std::size_t k) const;
    std::size_t heldBytes() const;
    // Room for up to that many texts of that many bytes in all, taken at once
    // instead of in growing steps; shrinkToFit gives back what was not used.
    void reserve(std::size_t texts, std::size_t bytes);
    void shrinkToFit();
    // Lets go of the memory, not only of the texts.
    void release();

private:
    std::vector<std::int32_t> indices_;
    std::vector<std::uint32_t> ends_;
    std::string bytes_;
};
