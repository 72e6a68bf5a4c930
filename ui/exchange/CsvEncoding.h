#pragma once

#include <algorithm>
#include <string_view>

// The two encodings of the program's CSV files: UTF-8 with a byte order mark,
// which spreadsheets take for UTF-8, and the catalogue's own Shift-JIS
// (CP932), whose bytes go out exactly as the cards hold them.
enum class CsvEncoding { utf8, shiftJis };

inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 when the bytes open with its byte order mark or are valid UTF-8
// throughout; Shift-JIS otherwise. Japanese Shift-JIS text is almost never
// valid UTF-8, and text that is both is plain ASCII, the same in either.
CsvEncoding detectCsvEncoding(std::string_view bytes);

// Bytes that read the same in UTF-8 and in Shift-JIS, so need no conversion.
inline bool isPlainAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
