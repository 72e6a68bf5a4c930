#pragma once

#include <QImage>

// The sizes of the desktop's shared thumbnail cache: a thumbnail's longer
// edge is at most that many pixels. The folder names are normal, large and
// x-large.
enum class ThumbnailSize { normal = 128, large = 256, xLarge = 512 };

// The smallest size whose edge is at least `edge` pixels (x-large above 256).
ThumbnailSize thumbnailSizeFor(int edge);

// The longest edge a thumbnail of that size may have.
constexpr int thumbnailEdge(ThumbnailSize size) {
    return static_cast<int>(size);
}

// The cache's folder of that size: "normal", "large" or "x-large".
const char* thumbnailFolderName(ThumbnailSize size);

// Scales a decoded picture to fit size × size with its proportions kept,
// never enlarged: a small picture is its own thumbnail.
QImage thumbnailOf(const QImage& picture, ThumbnailSize size);
