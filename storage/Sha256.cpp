/*
 * Computes SHA-256 incrementally. update gathers input into the 64-byte block_, compresses each
 * full block into the eight-word state_, and counts the bytes fed; finish feeds the padding and
 * the bit length through update itself, so the last blocks go down the same path, then reads
 * state_ out big-endian. Call update any number of times, then finish once: afterwards the state
 * holds the padding. sha256 does the three steps for one piece of bytes.
 */
#include "storage/Sha256.h"

#include <bit>
#include <cstring>

namespace {
// One constant per round of compressBlock, indexed by the round number 0 to 63.
constexpr std::array<std::uint32_t, 64> roundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::uint32_t bigEndianAt(const std::uint8_t* bytes) {
    // Most significant byte first: {0x01, 0x02, 0x03, 0x04} gives 0x01020304 on any machine.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}
} // namespace

Sha256::Sha256()
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::compressBlock(const std::uint8_t* block) {
    std::array<std::uint32_t, 64> schedule{};
    // The first 16 words are the block's own; each later word mixes four earlier ones, with
    // unsigned additions wrapping modulo 2^32.
    for (std::size_t i = 0; i < 16; ++i)
        schedule[i] = bigEndianAt(block + 4 * i);
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t w15 = schedule[i - 15], w2 = schedule[i - 2];
        const std::uint32_t s0 = std::rotr(w15, 7) ^ std::rotr(w15, 18) ^ (w15 >> 3);
        const std::uint32_t s1 = std::rotr(w2, 17) ^ std::rotr(w2, 19) ^ (w2 >> 10);
        schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
    }
    // The rounds work on copies, so state_ changes only once they are done.
    auto [a, b, c, d, e, f, g, h] = state_;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        // Each bit of e picks the bit of f where it is set and of g where it is clear.
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + roundConstants[i] + schedule[i];
        const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        // Each bit takes the value held by at least two of a, b and c.
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        // Each round moves the words down one place; only a and e take new values.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + s0 + majority;
    }
    const std::array<std::uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
    // Adding the result back to the previous state chains each block to the ones before it.
    for (std::size_t i = 0; i < 8; ++i)
        state_[i] += worked[i];
}

void Sha256::update(std::string_view bytes) {
    totalBytes_ += bytes.size();
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
    // A partly filled block is topped up first; if the input runs out before it is full, nothing
    // is compressed yet.
    if (blockFilled_ > 0) {
        const std::size_t taken = std::min(left, block_.size() - blockFilled_);
        std::memcpy(block_.data() + blockFilled_, at, taken);
        blockFilled_ += taken;
        at += taken;
        left -= taken;
        if (blockFilled_ < block_.size())
            return;
        compressBlock(block_.data());
        blockFilled_ = 0;
    }
    // Whole blocks are compressed straight from the input, without copying.
    for (; left >= block_.size(); at += block_.size(), left -= block_.size())
        compressBlock(at);
    // The tail, under 64 bytes, waits in block_ for the next call.
    std::memcpy(block_.data(), at, left);
    blockFilled_ = left;
}

Sha256Digest Sha256::finish() {
    // Taken before the padding is fed, since update adds the padding to totalBytes_.
    const std::uint64_t bitLength = totalBytes_ * 8;
    // The message ends with a one bit, zeros up to 8 bytes short of a block,
    // and its length in bits.
    const char one = static_cast<char>(0x80);
    update(std::string_view(&one, 1));
    const std::array<char, 64> zeros{};
    // After 3 bytes and the one, blockFilled_ is 4: fill is (64 + 56 − 4) % 64 = 52, reaching 56.
    // At 60, fill is 60: one block is compressed and 56 bytes wait.
    const std::size_t fill = (block_.size() + 56 - blockFilled_) % block_.size();
    update(std::string_view(zeros.data(), fill));
    std::array<char, 8> length{};
    for (std::size_t i = 0; i < 8; ++i)
        length[i] = static_cast<char>(bitLength >> (56 - 8 * i));
    update(std::string_view(length.data(), length.size()));
    Sha256Digest digest{};
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t byte = 0; byte < 4; ++byte)
            digest[4 * i + byte] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * byte));
    return digest;
}

Sha256Digest sha256(std::string_view bytes) {
    Sha256 hash;
    hash.update(bytes);
    return hash.finish();
}
