#include "ui/common/ProgramIcon.h"

#include <QDir>
#include <QPainter>

#include <algorithm>

QIcon programIcon() {
    // Each picture is added with the size read from it: a size rendered
    // later needs only its file in the resources.
    QIcon icon;
    const QDir pictures(QStringLiteral(":/program-icon"));
    for (const QString& name : pictures.entryList(QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}

QPixmap programIconFitting(QSize size, qreal devicePixelRatio) {
    QPixmap canvas(size * devicePixelRatio);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::transparent);
    const int side = std::min(size.width(), size.height());
    const QRect square((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    QPainter painter(&canvas);
    programIcon().paint(&painter, square);
    return canvas;
}
