#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <vector>

// Small picture files made by our own code, for the tests and as fuzz seeds.

enum class JpegKind { baseline, progressive, greyscale, cmykAdobe, cmykPlain, ycck };

// The image compressed by libjpeg as that kind of file. The CMYK kinds carry
// the same colours as the image, inverted as Photoshop writes them; only the
// plain kind lacks the Adobe marker that says so.
QByteArray jpegBytes(const QImage& image, JpegKind kind, int quality = 95);

// A JPEG of the image with each payload in an APP1 marker of its own, in
// turn, before the picture's tables.
QByteArray jpegWithApp1(const QImage& image, const std::vector<QByteArray>& app1Payloads,
                        JpegKind kind = JpegKind::baseline);

QImage flatImage(int width, int height, QColor colour);

// Smooth gradients under fine detail, so a photo costs about what a camera's
// costs to decode; photos of another number differ in colour.
QImage cameraLikePhoto(QSize size, int number);

// An image in one of Qt's formats: "bmp", "ico" or "png".
QByteArray qtImageBytes(const QImage& image, const char* format);

// An icon file holding each image in turn.
QByteArray iconBytes(const std::vector<QImage>& images);
