/*
 * Writes the test's picture files: a bitmap of four coloured quarters, a bitmap cut to half its
 * bytes, and a short file that is no picture. Any write that fails fails the test.
 */
#include "tests/ui/PictureFiles.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

void writeQuarteredBitmap(const QString& path, QSize size, const QuarterColours& colours) {
    QImage image(size, QImage::Format_RGB32);
    // Halves round down, and the right and bottom quarters take the rest: a width of 21 gives 10
    // and 11 columns.
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, halfWidth, halfHeight, colours.topLeft);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, colours.topRight);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, colours.bottomLeft);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight,
                     colours.bottomRight);
    painter.end();
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

void writeDamagedBitmap(const QString& path) {
    writeQuarteredBitmap(path, {40, 40});
    QFile file(path);
    // Halving the size keeps the header and drops pixel data.
    ASSERT_TRUE(file.resize(file.size() / 2)) << path.toStdString();
}

void writeNonPicture(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("GIF89a not really");
}
