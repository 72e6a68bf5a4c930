#include "storage/JournalWriter.h"

#include "storage/FileMove.h"

#include <cerrno>
#include <chrono>
#include <unistd.h>
#include <utility>

namespace {
// A round that failed is tried again after this long even when nothing new
// comes, so that entries reach the disk once it has room again.
constexpr std::chrono::seconds retryAfter{1};
// What the queue of written bytes may keep allocated between rounds.
constexpr std::size_t keptBufferSize = 4 << 20;

bool writeAllAt(int fd, std::string_view bytes, std::uint64_t at) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += static_cast<std::uint64_t>(written);
    }
    return true;
}
} // namespace

JournalWriter::JournalWriter(std::string path, JournalHeader header, BeforeRound beforeRound)
    : path_(std::move(path)), beforeRound_(std::move(beforeRound)) {
    enqueue(header);
    thread_ = std::thread(&JournalWriter::run, this);
}

JournalWriter::JournalWriter(std::string path, const std::string& dataFilePath,
                             BeforeRound beforeRound)
    : path_(std::move(path)), beforeRound_(std::move(beforeRound)) {
    enqueue(DataFileToHash{dataFilePath});
    thread_ = std::thread(&JournalWriter::run, this);
}

JournalWriter::~JournalWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workArrived_.notify_one();
    thread_.join();
}

void JournalWriter::append(JournalEntryType type, std::string payload) {
    enqueue(JournalEntry{type, std::move(payload)});
}

void JournalWriter::restart(JournalHeader header) {
    enqueue(header);
}

void JournalWriter::restartFromFile(const std::string& dataFilePath) {
    enqueue(DataFileToHash{dataFilePath});
}

bool JournalWriter::flush() {
    waitUntilHandled(enqueue(Mark{}));
    const std::lock_guard lock(mutex_);
    return allWritten_;
}

void JournalWriter::finish() {
    waitUntilHandled(enqueue(Finish{}));
}

std::string JournalWriter::failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

std::uint64_t JournalWriter::enqueue(Job job) {
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        number = ++enqueued_;
    }
    workArrived_.notify_one();
    return number;
}

void JournalWriter::waitUntilHandled(std::uint64_t job) {
    std::unique_lock lock(mutex_);
    roundEnded_.wait(lock, [&] { return handled_ >= job; });
}

void JournalWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool retrying = !allWritten_;
        if (queue_.empty() && !stopping_) {
            if (retrying)
                workArrived_.wait_for(lock, retryAfter);
            else
                workArrived_.wait(lock);
        }
        if (queue_.empty() && stopping_ && !retrying)
            return;
        std::deque<Job> jobs;
        jobs.swap(queue_);
        const bool lastRound = stopping_;
        lock.unlock();
        if (beforeRound_)
            beforeRound_();
        for (Job& job : jobs)
            handle(job);
        const bool written = writePending();
        lock.lock();
        handled_ += jobs.size();
        allWritten_ = written;
        if (written)
            failure_.clear();
        roundEnded_.notify_all();
        if (lastRound)
            return;
    }
}

void JournalWriter::handle(Job& job) {
    if (auto* entry = std::get_if<JournalEntry>(&job)) {
        if (journaling_)
            appendJournalRecord(pending_, entry->type, entry->payload);
    } else if (const auto* header = std::get_if<JournalHeader>(&job)) {
        startJournal(*header);
    } else if (const auto* dataFile = std::get_if<DataFileToHash>(&job)) {
        startJournalFromFile(dataFile->path);
    } else if (std::holds_alternative<Finish>(job)) {
        removeJournal();
    }
}

void JournalWriter::startJournal(const JournalHeader& header) {
    // The entries before the restart are in the saved data file already; the
    // old journal takes them all the same, as a whole record of the session.
    writePending();
    pending_.clear();
    journal_.reset();
    journaling_ = true;
    header_ = header;
    openJournal();
}

void JournalWriter::startJournalFromFile(const std::string& dataFilePath) {
    try {
        startJournal(journalHeaderOfFile(dataFilePath));
    } catch (const FileError& error) {
        // Without the data file's header no journal can continue it: the
        // entries wait in memory for the next restart.
        writePending();
        pending_.clear();
        journal_.reset();
        header_.reset();
        const std::lock_guard lock(mutex_);
        failure_ = error.what();
    }
}

void JournalWriter::removeJournal() {
    pending_.clear();
    journal_.reset();
    header_.reset();
    if (!std::exchange(journaling_, false))
        return;
    // A journal that cannot be removed holds no entry the data file lacks:
    // the save before the close started it afresh. The next start finds
    // nothing in it to recover.
    if (::unlink(path_.c_str()) == 0)
        syncFolderOf(path_);
}

bool JournalWriter::openJournal() {
    std::optional<LockedTemporary> file = LockedTemporary::create(path_);
    if (!file)
        return failed(ioErrorCannotOpen, FileAction::writing);
    const std::string header = journalHeaderBytes(*header_);
    if (!writeAll(file->fd(), header) || ::fsync(file->fd()) != 0 || !file->replace(path_))
        return failed(ioErrorWriteFailed, FileAction::writing);
    syncFolderOf(path_);
    journal_.emplace(std::move(*file));
    durableSize_ = header.size();
    return true;
}

bool JournalWriter::writePending() {
    if (!journaling_)
        return true;
    if (!header_ || (!journal_ && !openJournal()))
        return false;
    if (pending_.empty())
        return true;
    // A sync that failed may have lost any of the bytes written since the
    // last one that succeeded: they are all written again, at the same
    // place. Nothing is dropped from them until they are on disk, so the new
    // write covers whatever part of them an earlier one left.
    const int fd = journal_->fd();
    if (!writeAllAt(fd, pending_, durableSize_) || ::fdatasync(fd) != 0)
        return failed(ioErrorWriteFailed, FileAction::writing);
    durableSize_ += pending_.size();
    pending_.clear();
    if (pending_.capacity() > keptBufferSize)
        pending_.shrink_to_fit();
    return true;
}

bool JournalWriter::failed(int code, FileAction action) {
    const FileError error(code, path_, errno, action);
    const std::lock_guard lock(mutex_);
    failure_ = error.what();
    return false;
}
