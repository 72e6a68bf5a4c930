#pragma once

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QString>

#include <sys/stat.h>

// A picture file of that size written for a thumbnail test, in one colour.
inline QString writtenPicture(const QString& path, QSize size, QColor colour = Qt::darkCyan) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path, "PNG");
    return path;
}

// Moves the file's modification time by that many seconds, as an edit would.
inline void touchBy(const QString& path, qint64 seconds) {
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    file.setFileTime(modified.addSecs(seconds), QFileDevice::FileModificationTime);
}

// The file's permission bits, as ls shows them in octal.
inline unsigned modeOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 0777U;
}
