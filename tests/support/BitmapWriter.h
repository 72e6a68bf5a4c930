#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

// A 16- or 32-bit bitmap whose pixels are given as the words the file holds,
// so that any channel layout can be written.
struct BitFieldBitmap {
    // 40 puts the masks after the header; 52 and up hold them in the header
    // (from 56 on, the alpha mask as well).
    std::uint32_t headerSize = 40;
    // 0 plain pixels, 3 bit fields, 6 bit fields with an alpha mask.
    std::uint32_t compression = 3;
    int bitCount = 32;
    // Red, green, blue and alpha; those the header kind has room for are written.
    std::array<std::uint32_t, 4> masks{};
    int width = 1;
    bool topDown = false;
    // Row by row from the top, width words a row.
    std::vector<std::uint32_t> pixels;
};

QByteArray bitFieldBitmapBytes(const BitFieldBitmap& bitmap);
