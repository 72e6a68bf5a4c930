#include "ui/cardpage/PictureArea.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

QSize pictureDisplaySize(const QWidget& area) {
    return (QSizeF(area.size()) * area.devicePixelRatioF()).toSize();
}

void fillPictureArea(QLabel& area, const QImage& picture) {
    // Scaled once here, so painting draws the pixels as they are.
    QImage filling =
        picture.scaled(pictureDisplaySize(area), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    filling.setDevicePixelRatio(area.devicePixelRatioF());
    area.setPixmap(QPixmap::fromImage(std::move(filling)));
    area.show();
}
