/*
 * Tells UTF-8 from Shift-JIS by counting how many non-ASCII bytes lie in valid UTF-8 sequences.
 * Utf8Share keeps both counts across pieces, and likelyEncoding and allValid compare them.
 * isValidUtf8 and detectCsvEncoding each run their bytes through one Utf8Share.
 */
#include "ui/exchange/CsvEncoding.h"

#include <cstddef>

namespace {

// The length of the valid UTF-8 sequence of two to four bytes opening the
// bytes, or 0 when they open with none.
std::size_t validSequenceLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    // low and high bound only the second byte. For the leads E0, ED, F0 and F4 they exclude
    // overlong forms, surrogates and code points past U+10FFFF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut short at the end of the bytes counts as invalid.
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// Of the non-ASCII bytes of a UTF-8 file, all but a few stray ones.
constexpr std::size_t utf8SharePercent = 90;

} // namespace

void Utf8Share::add(std::string_view piece) {
    std::size_t at = 0;
    while (at < piece.size()) {
        if (static_cast<unsigned char>(piece[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = validSequenceLength(piece.substr(at));
        inValidSequences_ += length;
        // An invalid byte is stepped over alone, so the next byte is tried as the start of a new
        // sequence.
        const std::size_t step = length == 0 ? 1 : length;
        nonAscii_ += step;
        at += step;
    }
}

CsvEncoding Utf8Share::likelyEncoding() const {
    // Example: 1000 non-ASCII bytes with 900 in valid sequences gives 90000 >= 90000, so UTF-8.
    // With 899 valid the result is Shift-JIS. No non-ASCII bytes at all gives 0 >= 0, so UTF-8.
    return inValidSequences_ * 100 >= nonAscii_ * utf8SharePercent ? CsvEncoding::utf8
                                                                   : CsvEncoding::shiftJis;
}

bool isValidUtf8(std::string_view bytes) {
    Utf8Share share;
    share.add(bytes);
    return share.allValid();
}

CsvEncoding detectCsvEncoding(std::string_view bytes) {
    if (bytes.starts_with(utf8ByteOrderMark))
        return CsvEncoding::utf8;
    Utf8Share share;
    share.add(bytes);
    return share.likelyEncoding();
}
