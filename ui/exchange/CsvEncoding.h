#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The two encodings of the program's CSV files: UTF-8 with a byte order mark,
// which spreadsheets take for UTF-8, and the catalogue's own Shift-JIS
// (CP932), whose bytes go out exactly as the cards hold them.
enum class CsvEncoding { utf8, shiftJis };

inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 when the bytes open with its byte order mark, or when nearly all of
// their non-ASCII bytes form valid UTF-8 sequences; Shift-JIS otherwise. A
// stray byte, or a file cut short in the middle of a character, leaves a
// UTF-8 file UTF-8, while Japanese Shift-JIS text forms a valid sequence
// only here and there by chance. Plain ASCII reads the same in either.
CsvEncoding detectCsvEncoding(std::string_view bytes);

// The same rule for bytes taken piece by piece, none of them cutting a
// character; the byte order mark is the caller's to look for.
class Utf8Share {
public:
    void add(std::string_view piece);
    CsvEncoding likelyEncoding() const;
    bool allValid() const { return inValidSequences_ == nonAscii_; }

private:
    std::size_t nonAscii_ = 0;
    std::size_t inValidSequences_ = 0;
};

// Strict UTF-8 throughout: no overlong form, no surrogate, nothing beyond
// U+10FFFF, no character cut short.
bool isValidUtf8(std::string_view bytes);

// Bytes that read the same in UTF-8 and in Shift-JIS, so need no conversion.
inline bool isPlainAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
