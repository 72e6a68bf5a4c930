/*
 * Only a single local URL is accepted; its extension is checked before the file system is asked
 * whether it is a plain file.
 */
#include "ui/cardpage/PictureDrop.h"

#include "ui/picture/PictureLoader.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

std::optional<QString> pictureFileOf(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QFileInfo file(urls.front().toLocalFile());
    if (!readsPictureExtension(file.suffix()) || !file.isFile())
        return std::nullopt;
    return file.absoluteFilePath();
}
