#include "ui/common/ThumbnailLoader.h"

#include "ui/common/PictureRequests.h"
#include "ui/common/ThumbnailMaking.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace {

// Runs on one of the pictures' threads; a null image when the picture cannot
// be read.
MadeThumbnail makeThumbnail(const ThumbnailCache& cache, const QString& path, ThumbnailSize size) {
    const MadeThumbnail made = thumbnailThroughCache(cache, path, size, decodePicture);
    // Only a picture decoded and found wanting is recorded: a missing file
    // has no modification time to mark a record with, and one the program
    // may not read may become readable without changing.
    if (made.undecodable)
        cache.writeFailure(path);
    return made;
}

// Below every decode: the pool takes a waiting write only when no picture
// waits, so the tiles on screen fill first and the cache catches up after.
constexpr int cacheWritePriority = -1;

} // namespace

ThumbnailLoader::ThumbnailLoader(ThumbnailCache cache, QObject* parent)
    : QObject(parent), cache_(std::move(cache)) {}

QImage ThumbnailLoader::cached(const QString& path, int edge) {
    return memory_.find(path, thumbnailSizeFor(edge));
}

bool ThumbnailLoader::unreadable(const QString& path) const {
    return unreadable_.contains(path);
}

void ThumbnailLoader::want(const QStringList& paths, int edge) {
    const ThumbnailSize size = thumbnailSizeFor(edge);
    waiting_.clear();
    QSet<QString> queued;
    for (const QString& path : paths) {
        const Job job{path, size};
        if (needs(job) && !queued.contains(path)) {
            queued.insert(path);
            waiting_.push_back(job);
        }
    }
    startWaiting();
}

// Not in memory, not known unreadable, and not being made already: many cards
// may share one picture, and each picture is made once a size.
bool ThumbnailLoader::needs(const Job& job) const {
    return !memory_.contains(job.path, job.size) && !unreadable_.contains(job.path) &&
           !running_.contains(job);
}

// The loader keeps its own queue and gives the pool no more than it has
// threads, so that a later want still decides what runs next.
void ThumbnailLoader::startWaiting() {
    while (running_.size() < picturePool().maxThreadCount() && !waiting_.empty()) {
        const Job job = waiting_.front();
        waiting_.pop_front();
        if (needs(job))
            start(job);
    }
}

void ThumbnailLoader::start(const Job& job) {
    running_.append(job);
    // The result travels back through the application object, which outlives
    // the loader; the loader itself may be gone by then.
    QPointer<ThumbnailLoader> owner(this);
    picturePool().start([owner, cache = cache_, job] {
        const MadeThumbnail made = makeThumbnail(cache, job.path, job.size);
        if (auto* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [owner, job, made] {
                    if (owner)
                        owner->receive(job, made);
                },
                Qt::QueuedConnection);
        }
    });
}

void ThumbnailLoader::receive(const Job& job, const MadeThumbnail& made) {
    running_.removeOne(job);
    if (made.image.isNull())
        unreadable_.insert(job.path);
    else
        memory_.insert(job.path, job.size, made.image);
    // The next picture goes to the pool first, so the write queues behind it.
    startWaiting();
    if (made.decoded)
        picturePool().start(
            [cache = cache_, job, image = made.image] { cache.write(job.path, job.size, image); },
            cacheWritePriority);
    emit ready(job.path);
}
