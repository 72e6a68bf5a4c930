#pragma once

#include <QLockFile>

// While the program runs it holds a lock file beside its data file, so that a
// second copy on the same program folder finds it and stays out instead of
// overwriting the first one's work at its close. The lock of a copy that
// crashed names a process that no longer runs, and is taken over.
class ProgramLock {
public:
    ProgramLock();

    // False when another running copy holds the lock. A folder where no lock
    // file can be made at all lets the program run: it cannot save there
    // either, and the close says so.
    bool claim();

    // The process of the copy that holds the lock, 0 when unknown.
    qint64 holder() const;

    // Gives the lock up before the process ends without its destructors.
    void release() { lock_.unlock(); }

private:
    QLockFile lock_;
};
