#pragma once

#include "ui/common/ThumbnailMaking.h"
#include "ui/picture/ThumbnailCache.h"
#include "ui/picture/ThumbnailMemory.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>

// Thumbnails for a gallery of pictures, made on the pictures' threads and kept
// in memory on the window's thread. The tiles on view are asked for, the most
// wanted first; a thumbnail comes from the shared cache on disk when one is
// still the picture's, else it is decoded at its size, written there for the
// next start and for file managers, and kept in memory. Tiles scrolled away
// before their turn are never decoded.
class ThumbnailLoader : public QObject {
    Q_OBJECT

public:
    explicit ThumbnailLoader(ThumbnailCache cache = ThumbnailCache(), QObject* parent = nullptr);

    // The thumbnail in memory for that picture at the size edge asks for
    // (thumbnailSizeFor), or a null image.
    QImage cached(const QString& path, int edge);
    // True once the loader found the file missing or unreadable (no
    // thumbnail will come).
    bool unreadable(const QString& path) const;
    // The thumbnails wanted now, most wanted first (the visible tiles, top to
    // bottom): each not in memory is queued in that order ahead of everything
    // wanted earlier; earlier wants not named again and not yet started are
    // dropped.
    void want(const QStringList& paths, int edge);

signals:
    // A wanted thumbnail reached memory, or its picture was found unreadable.
    void ready(const QString& path);

private:
    struct Job {
        QString path;
        ThumbnailSize size;
        bool operator==(const Job&) const = default;
    };

    bool needs(const Job& job) const;
    void startWaiting();
    void start(const Job& job);
    // A null thumbnail: the picture could not be read.
    void receive(const Job& job, const MadeThumbnail& made);

    ThumbnailCache cache_;
    ThumbnailMemory memory_;
    QSet<QString> unreadable_;
    std::deque<Job> waiting_;
    QList<Job> running_;
};
