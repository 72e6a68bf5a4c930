#include "MetafileBytes.h"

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
    return u8(colour.red()).u8(colour.green()).u8(colour.blue()).u8(0);
}

MetafileBytes& MetafileBytes::raw(const QByteArray& bytes) {
    bytes_.append(bytes);
    return *this;
}

void putU16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void putU32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    putU16(bytes, at, value & 0xFFFF);
    putU16(bytes, at + 2, value >> 16);
}
