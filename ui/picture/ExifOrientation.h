#pragma once

#include <QByteArray>
#include <QImage>

// Phones and cameras store a photo the way the sensor lay and say in the
// EXIF Orientation tag how to turn it upright: 1 is upright, 2 to 8 name the
// mirroring and the quarter turns. Every picture read from a photo format is
// turned upright before it is shown.

// Whether a JPEG APP1 payload is an EXIF block; XMP shares the marker.
bool isExifPayload(const QByteArray& app1Payload);

// The orientation that EXIF data names, 1 to 8. The data is the payload of a
// JPEG's APP1 marker, starting "Exif\0\0", or the bare TIFF structure that
// follows that prefix, as PNG's eXIf and WebP's EXIF chunks hold it (HEIF's
// Exif item puts a four-byte offset before either, for the caller to skip).
// Data without the tag, damaged data or a value outside 1 to 8 all give 1:
// the picture is shown as stored.
int exifOrientation(const QByteArray& exifData);

// Whether the orientation turns the picture a quarter, so that the upright
// picture's width is the stored picture's height (orientations 5 to 8).
bool exifOrientationSwapsSides(int orientation);

// The stored image turned upright as the orientation says; an orientation
// outside 1 to 8 leaves it as it is.
QImage uprightImage(QImage image, int orientation);
