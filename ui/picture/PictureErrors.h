#pragma once

#include "ui/picture/PictureLoader.h"

#include <QString>

#include <cstdint>

// Pictures come from anywhere: one whose declared size would take more memory
// than this to hold is refused as damaged before anything is decoded.
inline constexpr std::int64_t pictureMemoryLimit = std::int64_t{256} << 20;

// A file larger than this holds no picture within the memory limit, even
// uncompressed with its headers: it is refused without being read.
inline constexpr std::int64_t pictureFileLimit = 2 * pictureMemoryLimit;

// Whether an image of that size, four bytes a pixel, stays within the limit.
bool fitsPictureMemoryLimit(std::int64_t width, std::int64_t height);

PictureLoad pictureError(const QString& message);

QString unsupportedExtensionError(const QString& extension);
QString cannotOpenError(const QString& fileName);
QString jpegError(int messageCode);
QString damagedBitmapError();
QString damagedIconError();
QString damagedMetafileError();
// For the formats named only by their kind: "PNG", "WebP", "HEIF".
QString damagedPictureError(const QString& kind);
// The system lacks the reader of that kind of picture.
QString missingReaderError(const QString& kind);
