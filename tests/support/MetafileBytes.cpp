/*
 * Appends fields byte by byte, building 16- and 32-bit values from two halves, low half first, so
 * every value is stored little-endian. Each method returns the object, so calls can be chained.
 */
#include "tests/support/MetafileBytes.h"

MetafileBytes& MetafileBytes::u8(std::uint8_t value) {
    bytes_.append(static_cast<char>(value));
    return *this;
}

MetafileBytes& MetafileBytes::u16(std::uint16_t value) {
    return u8(value & 0xFF).u8(value >> 8);
}

MetafileBytes& MetafileBytes::u32(std::uint32_t value) {
    return u16(value & 0xFFFF).u16(value >> 16);
}

MetafileBytes& MetafileBytes::colour(QColor colour) {
    // The fourth byte is always zero, so alpha is dropped.
    return u8(colour.red()).u8(colour.green()).u8(colour.blue()).u8(0);
}

MetafileBytes& MetafileBytes::raw(const QByteArray& bytes) {
    bytes_.append(bytes);
    return *this;
}
