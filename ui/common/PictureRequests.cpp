/*
 * Runs picture decodes on a pool of two threads and hands each result back to the window's thread
 * through a queued call on the application object. Each PictureRequests numbers its requests in a
 * shared atomic counter that the pool's tasks also hold. request, cancel and giveUp all advance
 * that counter, so any task or result carrying an older number is dropped.
 */
#include "ui/common/PictureRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <memory>

namespace {

// Atomic, so the tests' setter and readers on any thread need no lock; a value of zero or less
// falls back to pictureGiveUpTime.
std::atomic<std::chrono::milliseconds::rep> giveUpTimeForTests{0};

std::chrono::milliseconds giveUpTime() {
    const auto forTests = giveUpTimeForTests.load();
    return forTests > 0 ? std::chrono::milliseconds(forTests) : pictureGiveUpTime;
}

QMutex decodeHookLock;
std::function<void(const QString&)> decodeHook;

int awaitingOwners = 0; // touched on the window's thread only

} // namespace

QThreadPool& picturePool() {
    // Never destroyed: a decode that never ends must not hold up the end of
    // the program, as waiting for the pool at exit would.
    static QThreadPool* const pool = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(2);
        return created;
    }();
    return *pool;
}

PictureLoad decodePicture(const QString& path, QSize displaySize) {
    std::function<void(const QString&)> hook;
    {
        QMutexLocker lock(&decodeHookLock);
        // The hook is copied under the lock and called outside it, so a hook that blocks to hold a
        // decode back does not stop another thread from replacing or clearing it.
        hook = decodeHook;
    }
    if (hook)
        hook(path);
    return loadPicture(path, displaySize);
}

PictureRequests::PictureRequests(QObject* parent) : QObject(parent) {
    giveUpTimer_.setSingleShot(true);
    connect(&giveUpTimer_, &QTimer::timeout, this, &PictureRequests::giveUp);
}

PictureRequests::~PictureRequests() {
    stopAwaiting();
}

void PictureRequests::request(const QString& path, QSize displaySize, Delivered delivered,
                              GivenUp givenUp) {
    // Advancing the counter first makes every earlier task's serial stale.
    const std::uint64_t serial = ++*newest_;
    delivered_ = std::move(delivered);
    givenUp_ = std::move(givenUp);
    // awaitingOwners counts owners, not requests: a new request while one is awaited replaces the
    // callbacks without counting again.
    if (!awaiting_) {
        awaiting_ = true;
        ++awaitingOwners;
    }
    giveUpTimer_.start(giveUpTime());
    // The result travels back through the application object, which outlives
    // every owner; the owner itself may be gone by then.
    QPointer<PictureRequests> owner(this);
    picturePool().start([owner, newest = newest_, serial, path, displaySize] {
        if (*newest != serial)
            return;
        PictureLoad load = decodePicture(path, displaySize);
        if (auto* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [owner, serial, load = std::move(load)] {
                    if (owner)
                        owner->deliver(serial, load);
                },
                Qt::QueuedConnection);
        }
    });
}

void PictureRequests::cancel() {
    ++*newest_;
    stopAwaiting();
}

bool PictureRequests::anyAwaiting() {
    return awaitingOwners > 0;
}

void PictureRequests::deliver(std::uint64_t serial, const PictureLoad& load) {
    // A result whose request was given up, cancelled or replaced fails one of these checks and is
    // dropped.
    if (!awaiting_ || serial != *newest_)
        return;
    // The callback is moved out before stopAwaiting clears the members, so it still runs, even if
    // it starts a new request itself.
    const Delivered delivered = std::move(delivered_);
    stopAwaiting();
    delivered(load);
}

void PictureRequests::giveUp() {
    if (!awaiting_)
        return;
    ++*newest_;
    const GivenUp givenUp = std::move(givenUp_);
    stopAwaiting();
    givenUp();
}

void PictureRequests::stopAwaiting() {
    giveUpTimer_.stop();
    delivered_ = {};
    givenUp_ = {};
    if (awaiting_) {
        awaiting_ = false;
        --awaitingOwners;
    }
}

PictureLoad loadPictureWithin(const QString& path, QSize displaySize) {
    // The promise is shared with the task, so a decode that outlives this wait still has somewhere
    // to set its value.
    auto promise = std::make_shared<std::promise<PictureLoad>>();
    std::future<PictureLoad> result = promise->get_future();
    picturePool().start(
        [promise, path, displaySize] { promise->set_value(decodePicture(path, displaySize)); });
    // On a timeout, the decode keeps running in the pool, and its value later goes into the shared
    // promise unread.
    if (result.wait_for(giveUpTime()) == std::future_status::ready)
        return result.get();
    return {QImage(), pictureGivenUpMessage(path)};
}

QString pictureGivenUpMessage(const QString& path) {
    return QCoreApplication::translate(
               "PictureRequests",
               "画像 %1 は読み込みに時間がかかりすぎるため、表示をあきらめました。\n"
               "小さな画像や別の形式に変換してから、指定し直してください。")
        .arg(QDir::toNativeSeparators(path));
}

void setPictureGiveUpTimeForTests(std::chrono::milliseconds time) {
    giveUpTimeForTests = time.count();
}

void setPictureDecodeHookForTests(std::function<void(const QString& path)> hook) {
    QMutexLocker lock(&decodeHookLock);
    decodeHook = std::move(hook);
}
