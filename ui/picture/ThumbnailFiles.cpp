#include "ui/picture/ThumbnailFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>

#include <cstdio>

bool makeOwnerOnlyFolder(const QString& path) {
    const QFileInfo folder(path);
    if (folder.exists())
        return folder.isDir();
    const QString parent = folder.absolutePath();
    if (parent == folder.absoluteFilePath() || !makeOwnerOnlyFolder(parent))
        return false;
    // Another program may create it at the same moment.
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(path).isDir();
}

bool writePngAtomically(const QString& target, const QImage& image) {
    // A temporary file is created readable and writable by its owner alone.
    QTemporaryFile temporary(QFileInfo(target).absolutePath() + QStringLiteral("/.vardel-XXXXXX"));
    if (!temporary.open())
        return false;
    QImageWriter writer(&temporary, "png");
    if (!writer.write(image) || !temporary.flush())
        return false;
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}
