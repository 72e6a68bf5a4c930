#include "CsvEncoding.h"

namespace {

// Strict UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool isValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int length = 0;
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
            return false;
        }
        if (bytes.size() - at < static_cast<std::size_t>(length))
            return false;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                return false;
        }
        at += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace

CsvEncoding detectCsvEncoding(std::string_view bytes) {
    if (bytes.starts_with(utf8ByteOrderMark) || isValidUtf8(bytes))
        return CsvEncoding::utf8;
    return CsvEncoding::shiftJis;
}
