/*
 * Checks with QFileInfo whether the file and its folder exist; an empty path reports neither.
 */
#include "ui/common/PictureFileReach.h"

#include <QFileInfo>

PictureFileReach pictureFileReach(const QString& file) {
    if (file.isEmpty())
        return {};
    const QFileInfo picture(file);
    return {.file = picture.isFile(), .folder = QFileInfo(picture.absolutePath()).isDir()};
}
