#include "ui/exports/InventoryThumbnail.h"

#include "ui/common/PictureRequests.h"
#include "ui/common/ThumbnailMaking.h"

namespace {

QImage decodedToFit(const QString& imageFile, QSize box) {
    const PictureLoad load = loadPictureWithin(imageFile, box);
    return load.ok() ? load.image : QImage();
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
                               : thumbnailThroughCache(ThumbnailCache(), imageFile,
                                                       thumbnailSizeFor(edge), loadPictureWithin)
                                     .image;
    return picture.isNull() ? QImage()
                            : picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
