#pragma once

#include <QByteArray>
#include <QImage>

enum class HeifKind { heic, avif };

// The image compressed by libheif (HEVC for HEIC, AV1 for AVIF), with the
// transformations that EXIF orientation 1-8 stands for recorded in the file,
// as a phone records the way it was held: the image is what the camera saw,
// the file says how to turn it upright.
QByteArray heifBytes(const QImage& image, HeifKind kind, int exifOrientation = 1);
