#pragma once

#include <QColor>
#include <QSize>
#include <QString>

// A bitmap written by Qt, split into four quarters of these colours: top
// left, top right, bottom left, bottom right.
struct QuarterColours {
    QColor topLeft = Qt::red;
    QColor topRight = Qt::green;
    QColor bottomLeft = Qt::blue;
    QColor bottomRight = Qt::yellow;
};
void writeQuarteredBitmap(const QString& path, QSize size, const QuarterColours& colours = {});

// A bitmap cut short: its header promises more pixels than the file holds.
void writeDamagedBitmap(const QString& path);

// A file of a few bytes that no picture decoder is asked about.
void writeNonPicture(const QString& path);
