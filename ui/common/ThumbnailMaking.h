#pragma once

#include "ui/picture/PictureLoader.h"
#include "ui/picture/ThumbnailCache.h"

#include <QImage>
#include <QSize>
#include <QString>

// What became of one picture's thumbnail: the image, or a null image and
// whether the picture itself was found undecodable. A thumbnail decoded now
// is not in the cache yet: the caller keeps it there when it suits (a cache
// that cannot be written only costs the next start its head start).
struct MadeThumbnail {
    QImage image;
    bool undecodable = false;
    bool decoded = false;
};

// The thumbnail of that picture at that size: the shared cache's when it is
// still the picture's, else decoded by `decode` at the size's edge. A
// picture that is missing or unreadable, or that this program already failed
// to decode as it is now, is not decoded.
MadeThumbnail thumbnailThroughCache(const ThumbnailCache& cache, const QString& path,
                                    ThumbnailSize size,
                                    PictureLoad (*decode)(const QString&, QSize));
