#pragma once

#include "ui/picture/ThumbnailSize.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The desktop's shared thumbnail cache, as file managers and image viewers
// keep it: one PNG a picture and size, named by the MD5 of the picture's file
// URI and marked with that URI and the picture's modification time, so that
// each program can tell a thumbnail is still the picture's. A thumbnail made
// by any program is used; ours are made for the others in the same way.
// Every call only reads and writes files: it may run on any thread.
class ThumbnailCache {
public:
    // root: the thumbnails folder; by default $XDG_CACHE_HOME/thumbnails,
    // or ~/.cache/thumbnails.
    explicit ThumbnailCache(QString root = defaultThumbnailRoot());
    static QString defaultThumbnailRoot();

    const QString& root() const { return root_; }

    // The canonical file URI of an absolute path, escaped as the desktop's
    // file managers escape it, since the file names hash that very text.
    static QByteArray uriOf(const QString& absolutePath);

    QString thumbnailPath(const QString& picturePath, ThumbnailSize size) const;
    QString failurePath(const QString& picturePath) const;

    // The thumbnail of that picture when one of that size is still its own
    // (made by us or by another program); else a null image.
    QImage read(const QString& picturePath, ThumbnailSize size) const;
    // Writes the thumbnail in place of any older one, readable by its owner
    // alone; false when it cannot be written.
    bool write(const QString& picturePath, ThumbnailSize size, const QImage& thumbnail) const;

    // Notes that this program could not make a thumbnail of the picture as
    // it is now, so that no one tries again until the file changes.
    bool writeFailure(const QString& picturePath) const;
    bool hasFailure(const QString& picturePath) const;

private:
    bool mayHold(const QString& absolutePath) const;

    QString root_;
};
