#pragma once

#include "ui/picture/PictureLoader.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// Pictures decoded away from the window's thread, so that no file, however
// slow, stops paging or typing. Each owner (the card page, the dialog's
// preview) keeps one PictureRequests and asks for one picture at a time: a
// newer request drops the older: a decode not yet started never starts, one
// already running runs to its end and is thrown away. A picture not decoded within the give-up time
// is given up; its owner hears so, and a later result is dropped.
class QThreadPool;

// The threads every picture is decoded on, for the card page, the previews
// and the thumbnails alike: two at most, so that the rest of the machine
// keeps its room for the window.
QThreadPool& picturePool();

// Decodes the file on the calling thread, one of the pool's (see loadPicture),
// after the tests' decode hook.
PictureLoad decodePicture(const QString& path, QSize displaySize);

class PictureRequests : public QObject {
    Q_OBJECT

public:
    using Delivered = std::function<void(const PictureLoad&)>;
    using GivenUp = std::function<void()>;

    explicit PictureRequests(QObject* parent = nullptr);
    ~PictureRequests() override;

    // Decodes the file at displaySize (see loadPicture); delivered or givenUp
    // runs later on this object's thread, never both, and neither once a
    // newer request or cancel() came.
    void request(const QString& path, QSize displaySize, Delivered delivered, GivenUp givenUp);
    void cancel();
    bool awaiting() const { return awaiting_; }

    // True while any owner still waits for a picture.
    static bool anyAwaiting();

private:
    void deliver(std::uint64_t serial, const PictureLoad& load);
    void giveUp();
    void stopAwaiting();

    // The newest request's number, read by the decoding threads too.
    std::shared_ptr<std::atomic<std::uint64_t>> newest_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    bool awaiting_ = false;
    Delivered delivered_;
    GivenUp givenUp_;
    QTimer giveUpTimer_;
};

// How long a picture may take before it is given up.
constexpr std::chrono::milliseconds pictureGiveUpTime{5000};

// Reads the file on the pictures' threads and waits for it at most the
// give-up time, for work that runs under a wait cursor anyway. A picture
// given up comes back with an error, as one that could not be read.
PictureLoad loadPictureWithin(const QString& path, QSize displaySize);

// The text that tells the user a picture took too long and was given up.
QString pictureGivenUpMessage(const QString& path);

// For tests: the give-up time in place of pictureGiveUpTime (zero restores
// it), and a call made on the decoding thread before each decode starts,
// so a test can hold a decode back (empty removes it).
void setPictureGiveUpTimeForTests(std::chrono::milliseconds time);
void setPictureDecodeHookForTests(std::function<void(const QString& path)> hook);
