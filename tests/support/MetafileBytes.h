#pragma once

#include <QByteArray>
#include <QColor>

#include <cstdint>

// Little-endian fields, as both metafile formats store them.
class MetafileBytes {
public:
    MetafileBytes& u8(std::uint8_t value);
    MetafileBytes& u16(std::uint16_t value);
    MetafileBytes& u32(std::uint32_t value);
    MetafileBytes& i16(int value) { return u16(static_cast<std::uint16_t>(value)); }
    MetafileBytes& i32(int value) { return u32(static_cast<std::uint32_t>(value)); }
    // A COLORREF: red in the lowest byte.
    MetafileBytes& colour(QColor colour);
    MetafileBytes& raw(const QByteArray& bytes);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};
