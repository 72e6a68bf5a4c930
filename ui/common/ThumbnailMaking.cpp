#include "ui/common/ThumbnailMaking.h"

#include <QFileInfo>

namespace {
// In the format the window's backing store is painted in, so that painting a
// tile copies rather than converts.
QImage readyToPaint(const QImage& thumbnail) {
    return thumbnail.convertToFormat(
        thumbnail.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}
} // namespace

MadeThumbnail thumbnailThroughCache(const ThumbnailCache& cache, const QString& path,
                                    ThumbnailSize size,
                                    PictureLoad (*decode)(const QString&, QSize)) {
    const QFileInfo picture(path);
    if (!picture.isFile() || !picture.isReadable())
        return {};
    if (QImage kept = cache.read(path, size); !kept.isNull())
        return {readyToPaint(kept)};
    if (cache.hasFailure(path))
        return {};
    const int edge = thumbnailEdge(size);
    const PictureLoad load = decode(path, QSize(edge, edge));
    if (!load.ok() || load.image.isNull())
        return {{}, true, false};
    return {readyToPaint(thumbnailOf(load.image, size)), false, true};
}
