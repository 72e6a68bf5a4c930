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

namespace {
// zlib's fastest level: a photo's thumbnail, full of fine detail, takes
// five times as long to squeeze at the default level, for a file only a
// little smaller, and the gallery waits for each one.
constexpr int fastPngQuality = 80;
} // namespace

bool writePngAtomically(const QString& target, const QImage& image) {
    // A temporary file is created readable and writable by its owner alone.
    QTemporaryFile temporary(QFileInfo(target).absolutePath() + QStringLiteral("/.vardel-XXXXXX"));
    if (!temporary.open())
        return false;
    QImageWriter writer(&temporary, "png");
    writer.setQuality(fastPngQuality);
    if (!writer.write(image) || !temporary.flush())
        return false;
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}
