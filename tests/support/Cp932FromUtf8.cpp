/*
 * Converts UTF-8 text to CP932 bytes with iconv in a single call, opening and closing a converter
 * each time and throwing on any failure.
 */
#include "tests/support/Cp932FromUtf8.h"

#include <iconv.h>
#include <stdexcept>

std::string cp932FromUtf8(std::string_view utf8) {
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no CP932 converter");
    std::string in(utf8);
    // The buffer leaves room well beyond the input length.
    std::string out(in.size() * 2 + 1, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // An unconvertible or truncated input throws, with the input included in the message.
    if (result == static_cast<std::size_t>(-1))
        throw std::runtime_error("not convertible to CP932: " + in);
    // outLeft is the unused tail of the buffer, so trimming it leaves exactly the bytes written.
    out.resize(out.size() - outLeft);
    return out;
}
