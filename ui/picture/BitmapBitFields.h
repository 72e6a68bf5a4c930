#pragma once

#include <QImage>

#include <cstdint>

// Where each channel lies in a pixel of a 16- or 32-bit bitmap. A zero mask
// is a channel the file does not hold: black for a colour, opaque for alpha.
struct BitFieldMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0;
};

// The fixed layouts of uncompressed 16- and 32-bit bitmaps.
BitFieldMasks defaultBitFieldMasks(int bitCount);

// Whether every mask is one run of set bits, or none: a mask with gaps has no
// single value to scale.
bool bitFieldMasksAreContiguous(const BitFieldMasks& masks);

// The stored rows of a 16- or 32-bit bitmap, which the caller has checked lie
// within the file.
struct BitFieldRows {
    const char* first = nullptr;
    qsizetype stride = 0;
    int bitCount = 0;
    bool topDown = false;
};

// The pixels with every channel scaled to 0..255 from however many bits it
// has; a null image if there is no memory for it.
QImage decodeBitFieldPixels(const BitFieldRows& rows, QSize size, const BitFieldMasks& masks);
