#pragma once

#include <QLockFile>
#include <QString>

// What came of claiming a lock.
struct LockClaim {
    enum Outcome {
        Taken,
        HeldElsewhere, // another running copy holds it
        NotTaken,      // no lock file can be made there
    };
    Outcome outcome = Taken;
    qint64 holder = 0; // HeldElsewhere: the other copy's process, 0 when unknown
    QString why;       // NotTaken: the reason, in Japanese
};

// A lock file that a running copy holds for as long as it has a catalogue
// file open, so that a second copy finds it and keeps its hands off. The lock
// of a copy that crashed names a process that no longer runs, and is taken
// over; so is one whose owner cannot be read at all (empty, cut short,
// garbage) once no process holds it. It is never stale for its age alone: the
// program runs for days.
class CatalogueLock {
public:
    explicit CatalogueLock(const QString& lockPath);

    LockClaim claim();
    bool held() const { return lock_.isLocked(); }
    const QString& path() const { return path_; }

    // Gives the lock up before the process ends without its destructors.
    void release() { lock_.unlock(); }

private:
    // The process the lock file names (0 when it names none) and its machine.
    struct LockOwner {
        qint64 process = 0;
        QString host;
    };
    LockOwner recordedOwner() const;

    QString path_;
    QLockFile lock_;
};

// The lock that guards a catalogue file: one of the program's own files
// ("Vrdel010.*") is guarded by the program lock of its folder, any other
// file NAME by ".NAME.lock" beside it. Symbolic links are followed, so every
// name of one file shares one lock.
QString lockPathFor(const QString& catalogueFile);
