#include "ui/common/ThumbnailMaking.h"

#include <QFileInfo>

MadeThumbnail thumbnailThroughCache(const ThumbnailCache& cache, const QString& path,
                                    ThumbnailSize size,
                                    PictureLoad (*decode)(const QString&, QSize)) {
    const QFileInfo picture(path);
    if (!picture.isFile() || !picture.isReadable())
        return {};
    if (QImage kept = cache.read(path, size); !kept.isNull())
        return {kept};
    if (cache.hasFailure(path))
        return {};
    const int edge = thumbnailEdge(size);
    const PictureLoad load = decode(path, QSize(edge, edge));
    if (!load.ok() || load.image.isNull())
        return {{}, true};
    const QImage thumbnail = thumbnailOf(load.image, size);
    cache.write(path, size, thumbnail);
    return {thumbnail};
}
