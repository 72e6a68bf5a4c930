#include "ui/cardpage/PictureArea.h"

#include "ui/picture/PictureLoader.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

QSize pictureDisplaySize(const QWidget& area) {
    return (QSizeF(area.size()) * area.devicePixelRatioF()).toSize();
}

QString showPictureFile(QLabel& area, const QString& path, QSize decodeSize) {
    if (!QFileInfo(path).isFile()) {
        area.hide();
        return {};
    }
    const PictureLoad load = loadPicture(path, decodeSize);
    if (!load.ok())
        return load.error;
    // Scaled once here, so painting draws the pixels as they are.
    QImage filling = load.image.scaled(pictureDisplaySize(area), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    filling.setDevicePixelRatio(area.devicePixelRatioF());
    area.setPixmap(QPixmap::fromImage(std::move(filling)));
    area.show();
    return {};
}
