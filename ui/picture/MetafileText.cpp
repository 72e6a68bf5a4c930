/*
 * Turns a text record's bytes into a string, reading character set 128 or 1 as CP932 and any other
 * as Latin-1.
 */
#include "ui/picture/MetafileText.h"

#include "ui/encoding/Cp932.h"

#include <cstdint>

namespace {

constexpr unsigned defaultCharset = 1;
constexpr unsigned shiftJisCharset = 128;

} // namespace

bool readsAsCp932(unsigned charset) {
    return charset == shiftJisCharset || charset == defaultCharset;
}

QString metafileText(const QByteArray& bytes, unsigned charset) {
    if (readsAsCp932(charset))
        return fromCp932(bytes.toStdString());
    return QString::fromLatin1(bytes);
}

bool isCp932LeadByte(char byte) {
    const auto value = static_cast<std::uint8_t>(byte);
    // The CP932 lead-byte ranges 0x81 to 0x9F and 0xE0 to 0xFC.
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}
