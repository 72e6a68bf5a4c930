#pragma once

#include "ui/picture/PictureLoader.h"

#include <QByteArray>

// One decoder per format, each given the whole file. Each answers the image,
// or the message for a file its format rejects.

PictureLoad decodeJpeg(const QByteArray& bytes, QSize displaySize);
// The decoder's own message for a picture too large to decode.
QString jpegTooLargeError();
PictureLoad decodeBitmap(const QByteArray& bytes);
PictureLoad decodeIcon(const QByteArray& bytes);
// Metafiles are drawn afresh to cover displaySize, their proportions kept,
// with no side longer than 2048 pixels; an empty displaySize draws them at
// 96 dpi.
PictureLoad decodeEmf(const QByteArray& bytes, QSize displaySize);
PictureLoad decodeWmf(const QByteArray& bytes, QSize displaySize);
PictureLoad decodePng(const QByteArray& bytes);
PictureLoad decodeWebp(const QByteArray& bytes);
// HEIC, HEIF and AVIF.
PictureLoad decodeHeif(const QByteArray& bytes);
