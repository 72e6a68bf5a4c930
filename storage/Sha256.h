#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 (FIPS 180-4) over bytes fed in pieces of any size, so that a large
// file is hashed as it is read, never held whole.
class Sha256 {
public:
    Sha256();
    void update(std::string_view bytes);
    // The digest of everything fed; the hash is spent afterwards.
    Sha256Digest finish();

private:
    void compressBlock(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t blockFilled_ = 0;
    std::uint64_t totalBytes_ = 0;
};

Sha256Digest sha256(std::string_view bytes);
