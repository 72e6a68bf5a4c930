#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// Every image of the file through Qt's reader for format, or none when any of
// them cannot be read.
std::vector<QImage> readImagesWithQt(const QByteArray& bytes, const char* format);
