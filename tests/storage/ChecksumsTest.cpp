/*
 * Checks sha256 and crc32c against standard check values. It also checks that feeding the input in
 * pieces, through Sha256's update and finish or through crc32c's running value, gives the same
 * result as one call on the whole input.
 */
#include "storage/Crc32c.h"
#include "storage/Sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
// Writes each digest byte as two lowercase hex digits, so the 32-byte digest becomes a
// 64-character string comparable with the expected ones.
std::string hex(const Sha256Digest& digest) {
    std::string text;
    for (std::uint8_t byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

// One million 'a' bytes, shared by the digest tests.
const std::string millionA(1000000, 'a');
} // namespace

// The test vectors of FIPS 180-4's examples.
TEST(Sha256, GivesTheStandardsDigests) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {millionA, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.digest, hex(sha256(c.message))) << c.message.size() << " bytes";
}

// A file is hashed in pieces as it is read; where they break must not matter,
// least of all around the 64-byte blocks and the padding's last 8 bytes.
TEST(Sha256, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
    const Sha256Digest whole = sha256(millionA);
    // Piece sizes around 64, the block size; 55 and 56, where a block can or cannot still hold the
    // padding's marker byte and 8-byte length; and one size just over 64 KiB.
    for (std::size_t piece : {1, 55, 56, 63, 64, 65, 1000, 65537}) {
        Sha256 hash;
        for (std::size_t at = 0; at < millionA.size(); at += piece)
            hash.update(std::string_view(millionA).substr(at, piece));
        EXPECT_EQ(hex(whole), hex(hash.finish())) << "pieces of " << piece;
    }
    // Lengths near the padding limits of one and two blocks, each split into two halves; 55, for
    // example, gives 27 bytes then 28.
    for (std::size_t length : {55, 56, 57, 63, 64, 119, 120}) {
        const std::string message(length, 'x');
        Sha256 split;
        split.update(std::string_view(message).substr(0, length / 2));
        split.update(std::string_view(message).substr(length / 2));
        EXPECT_EQ(hex(sha256(message)), hex(split.finish())) << length << " bytes";
    }
}

// The check values of CRC-32C in RFC 3720 (iSCSI), appendix B.4.
TEST(Crc32c, GivesTheStandardsCheckValues) {
    std::string ascending;
    for (int byte = 0; byte < 32; ++byte)
        ascending += static_cast<char>(byte);
    struct Case {
        std::string bytes;
        std::uint32_t crc;
    };
    // The empty input gives 0, which is also the start value the running form below relies on.
    const Case cases[] = {
        {"", 0},
        {"123456789", 0xe3069283},
        {std::string(32, '\0'), 0x8a9136aa},
        {std::string(32, '\xff'), 0x62a8ab43},
        {ascending, 0x46dd794e},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.crc, crc32c(c.bytes)) << c.bytes.size() << " bytes";
}

TEST(Crc32c, ARunningValueContinuesOverTheNextPiece) {
    const std::string bytes = "a record of some length, longer than one eight-byte step";
    // Cut 0 passes crc32c of an empty prefix, which is 0, as the start value, so it must equal the
    // plain call. Cuts go up in steps of 5, landing at varied offsets within the 8-byte steps.
    for (std::size_t cut = 0; cut <= bytes.size(); cut += 5)
        EXPECT_EQ(crc32c(bytes),
                  crc32c(std::string_view(bytes).substr(cut), crc32c(bytes.substr(0, cut))))
            << "cut at " << cut;
}
