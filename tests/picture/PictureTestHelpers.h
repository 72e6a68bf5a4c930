#pragma once

#include "tests/support/FileFields.h"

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
