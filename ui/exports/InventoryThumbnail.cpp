#include "ui/exports/InventoryThumbnail.h"

#include "ui/common/PictureRequests.h"
#include "ui/common/ThumbnailMaking.h"

namespace {

QImage decodedToFit(const QString& imageFile, QSize box) {
    const PictureLoad load = loadPictureWithin(imageFile, box);
    return load.ok() ? load.image : QImage();
}

QImage thumbnailKeptInCache(const QString& imageFile, ThumbnailSize size) {
    const ThumbnailCache cache;
    const MadeThumbnail made = thumbnailThroughCache(cache, imageFile, size, loadPictureWithin);
    if (made.decoded)
        cache.write(imageFile, size, made.image);
    return made.image;
}

} // namespace

QImage inventoryThumbnail(const QString& imageFile, QSize box) {
    if (imageFile.isEmpty() || box.isEmpty())
        return {};
    // A cell larger than the largest thumbnail is drawn from the picture
    // itself, so that print stays sharp. A picture given up is no failure of
    // the picture: no record of it is kept.
    const int edge = qMax(box.width(), box.height());
    const QImage picture = edge > thumbnailEdge(ThumbnailSize::xLarge)
                               ? decodedToFit(imageFile, box)
                               : thumbnailKeptInCache(imageFile, thumbnailSizeFor(edge));
    return picture.isNull() ? QImage()
                            : picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
