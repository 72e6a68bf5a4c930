#pragma once

#include "tests/support/FileFields.h"

#include <QColor>
#include <QFile>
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

// A file of the real-world corpus in tests/fixtures/pictures, by its path
// there ("wmf/formula1.wmf"); empty when it cannot be read.
inline QByteArray pictureFixture(const QString& path) {
    QFile file(QStringLiteral(VARDEL_PICTURE_FIXTURES_DIR "/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pixel at a share of the image's width and height, as the corpus's
// references are given.
inline QPoint pointAtShare(const QImage& image, QPointF share) {
    return QPoint(int(share.x() * image.width()), int(share.y() * image.height()));
}
