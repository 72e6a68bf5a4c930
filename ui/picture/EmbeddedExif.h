#pragma once

#include <QByteArray>

// The EXIF data PNG and WebP files may carry, where a phone or an editor
// records how the picture is turned; empty when the file carries none or its
// chunks do not fit the file.

// The payload of a PNG's eXIf chunk.
QByteArray pngExifData(const QByteArray& png);

// The payload of a WebP file's EXIF chunk.
QByteArray webpExifData(const QByteArray& webp);
