#pragma once

#include "storage/FileError.h"
#include "storage/Journal.h"
#include "storage/LockedTemporary.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

// Appends entries to the journal from the UI thread without waiting for the
// disk: append copies the entry into a queue and returns; a thread of its own
// writes whatever has queued up meanwhile in one go (group commit) and then
// syncs it, so that an entry is on disk as soon as the disk allows, and a slow
// disk never holds the caller.
//
// An entry whose write or sync fails is kept and written again, before any
// later one, at the next append, flush or retry a second later: the journal
// never holds a later command without the ones before it.
class JournalWriter {
public:
    // Runs on the writer's thread before each round of writing; tests hold
    // the thread with it.
    using BeforeRound = std::function<void()>;

    // Starts a journal at path continuing the data file `header` describes:
    // the file is made afresh, readable by its owner alone, with the header
    // written and synced before any entry, and it takes the journal's name
    // atomically, so that a crash leaves either the old journal or the new
    // one. The thread does this work; the constructor returns at once.
    JournalWriter(std::string path, JournalHeader header, BeforeRound beforeRound = {});
    // The same, with the header made on the thread from the data file as it
    // is on disk, so that a large file's hash never holds the caller.
    JournalWriter(std::string path, const std::string& dataFilePath, BeforeRound beforeRound = {});
    // Writes and syncs what is queued, then ends the thread. The file stays.
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    void append(JournalEntryType type, std::string payload);

    // After a successful save of the data file: the journal now continues the
    // file as written. Entries queued before are written to the old journal
    // first; then a new journal with the new header replaces it atomically.
    void restart(JournalHeader header);
    // The same, with the header made on the thread from the data file as it
    // is on disk, so that the UI never hashes a large file.
    void restartFromFile(const std::string& dataFilePath);

    // Blocks until everything appended so far has been written: true when all
    // of it is on disk, false when a write failed (see failure()).
    bool flush();

    // Stops journaling and removes the file, dropping entries not written
    // yet: the catalogue was saved and closes normally. Entries appended
    // after it are dropped too, until a restart. Blocks until done.
    void finish();

    // Why the last write failed (disk full...) as a text for the screen;
    // empty while all is well. Thread-safe.
    std::string failure() const;

private:
    struct DataFileToHash {
        std::string path;
    };
    struct Finish {};
    struct Mark {}; // asks for a round, for flush
    using Job = std::variant<JournalEntry, JournalHeader, DataFileToHash, Finish, Mark>;

    std::uint64_t enqueue(Job job);
    void waitUntilHandled(std::uint64_t job);
    void run();
    void handle(Job& job);
    void startJournal(const JournalHeader& header);
    void startJournalFromFile(const std::string& dataFilePath);
    void removeJournal();
    bool openJournal();
    bool writePending();
    bool failed(int code, FileAction action);

    const std::string path_;
    const BeforeRound beforeRound_;

    mutable std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable roundEnded_;
    std::deque<Job> queue_;
    std::uint64_t enqueued_ = 0;
    std::uint64_t handled_ = 0;
    bool stopping_ = false;
    bool allWritten_ = true;
    std::string failure_;

    // The thread's own state.
    bool journaling_ = true;              // until finish()
    std::optional<JournalHeader> header_; // none while the data file could not be read
    std::optional<LockedTemporary> journal_;
    std::uint64_t durableSize_ = 0; // the file's bytes known to be on disk
    std::string pending_;           // records after those, not known on disk yet
    std::thread thread_;
};
