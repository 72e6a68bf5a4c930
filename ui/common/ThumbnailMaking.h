#pragma once

#include "ui/picture/PictureLoader.h"
#include "ui/picture/ThumbnailCache.h"

#include <QImage>
#include <QSize>
#include <QString>

// What became of one picture's thumbnail: the image, or a null image and
// whether the picture itself was found undecodable.
struct MadeThumbnail {
    QImage image;
    bool undecodable = false;
};

// The thumbnail of that picture at that size: the shared cache's when it is
// still the picture's, else decoded by `decode` at the size's edge and
// written to the cache (a cache that cannot be written only costs the next
// start its head start). A picture that is missing or unreadable, or that
// this program already failed to decode as it is now, is not decoded.
MadeThumbnail thumbnailThroughCache(const ThumbnailCache& cache, const QString& path,
                                    ThumbnailSize size,
                                    PictureLoad (*decode)(const QString&, QSize));
