#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture read from a file, or the message that says why it could not be.
struct PictureLoad {
    QImage image;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Reads a picture file in the format its extension names, whatever the case
// of the extension. A decoder that can scale while decoding delivers no fewer
// pixels than displaySize asks for in either direction, and no more than it
// needs; an empty displaySize asks for the whole picture.
PictureLoad loadPicture(const QString& path, QSize displaySize = {});

// Whether loadPicture reads files of that extension, whatever its case.
bool readsPictureExtension(const QString& extension);
