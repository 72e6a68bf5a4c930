#pragma once

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>

// Messages read as text in a failure.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Whether the pixel is within tolerance of the colour in every channel; lossy
// formats need some.
inline testing::AssertionResult pixelNear(const QImage& image, QPoint at, QColor colour,
                                          int tolerance = 0) {
    if (!image.valid(at))
        return testing::AssertionFailure() << "no pixel at " << at.x() << "," << at.y();
    const QColor seen = image.pixelColor(at);
    if (std::abs(seen.red() - colour.red()) <= tolerance &&
        std::abs(seen.green() - colour.green()) <= tolerance &&
        std::abs(seen.blue() - colour.blue()) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "pixel " << at.x() << "," << at.y() << " is " << seen.name().toStdString() << ", not "
           << colour.name().toStdString();
}

// Fields of a file, for making damaged copies of good ones.
inline void putLittleEndian(QByteArray& bytes, qsizetype at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xff);
}

inline std::uint32_t littleEndianAt(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

inline QByteArray changedCopy(QByteArray bytes, const std::function<void(QByteArray&)>& change) {
    change(bytes);
    return bytes;
}

// One file of a table of damaged files, or the sound file they were made from.
struct DamageCase {
    const char* name;
    QByteArray bytes;
    bool sound = false;
};
