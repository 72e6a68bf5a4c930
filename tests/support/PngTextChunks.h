#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

// The PNG file with a tEXt chunk for each key and value added after its
// image data, as some writers place them: thumbnails as other programs make
// them, built chunk by chunk rather than through Qt's writer.
QByteArray withTextChunks(const QByteArray& png,
                          const std::vector<std::pair<QByteArray, QByteArray>>& texts);
