/*
 * Maps pixel edges to the cache's three sizes and their folders, and scales pictures down to fit
 * them.
 */
#include "ui/picture/ThumbnailSize.h"

ThumbnailSize thumbnailSizeFor(int edge) {
    // Example: 200 gives large, 300 gives xLarge.
    if (edge <= thumbnailEdge(ThumbnailSize::normal))
        return ThumbnailSize::normal;
    if (edge <= thumbnailEdge(ThumbnailSize::large))
        return ThumbnailSize::large;
    return ThumbnailSize::xLarge;
}

const char* thumbnailFolderName(ThumbnailSize size) {
    switch (size) {
    case ThumbnailSize::normal:
        return "normal";
    case ThumbnailSize::large:
        return "large";
    case ThumbnailSize::xLarge:
        break;
    }
    // Reached for xLarge and for any value outside the enum.
    return "x-large";
}

QImage thumbnailOf(const QImage& picture, ThumbnailSize size) {
    const int edge = thumbnailEdge(size);
    if (picture.width() <= edge && picture.height() <= edge)
        return picture;
    // A long thin picture keeps a line of one pixel rather than vanish.
    const QSize fitted = picture.size().scaled(edge, edge, Qt::KeepAspectRatio).expandedTo({1, 1});
    // IgnoreAspectRatio uses fitted exactly, so a 4000×10 picture at normal becomes 128×1 rather
    // than under a pixel high.
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
