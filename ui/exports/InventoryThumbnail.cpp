#include "ui/exports/InventoryThumbnail.h"

#include "ui/common/PictureRequests.h"

QImage inventoryThumbnail(const QString& imageFile, QSize box) {
    if (imageFile.isEmpty() || box.isEmpty())
        return {};
    const PictureLoad load = loadPictureWithin(imageFile, box);
    if (!load.ok() || load.image.isNull())
        return {};
    return load.image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
