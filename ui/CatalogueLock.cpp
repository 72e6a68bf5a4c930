/*
 * Guards a catalogue file with a lock file so that one process at a time works on it, and tells
 * the caller either who holds it or why it could not be taken. claim first clears an abandoned
 * lock by its name, then tries the QLockFile without waiting. On a failure it reads the owner
 * recorded in the lock to choose between a held answer and a not-taken answer. lockPathFor derives
 * the lock's name from the catalogue's resolved path, so every path that leads to one file shares
 * one lock.
 */
#include "CatalogueLock.h"

#include "AbandonedLock.h"
#include "FileError.h"
#include "ProgramPaths.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

namespace {

// Passes of claim's loop; a lock that keeps turning up without an owner ends as held by whoever is
// recorded after the last pass.
constexpr int attempts = 3;

// Converts a Qt path to the platform's file-name encoding for the std::string functions.
std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The reason text that a cannot-open FileError gives for this path and system error.
QString reasonFor(const QString& path, int systemError) {
    return QString::fromStdString(FileError(ioErrorCannotOpen, local(path), systemError).reason());
}

LockClaim notTaken(const QString& lockPath, int systemError) {
    LockClaim claim;
    claim.outcome = LockClaim::NotTaken;
    claim.why = reasonFor(lockPath, systemError);
    return claim;
}

LockClaim heldBy(qint64 process) {
    LockClaim claim;
    claim.outcome = LockClaim::HeldElsewhere;
    claim.holder = process;
    return claim;
}

// Used when the lock file itself could not be made: the reason comes from why no new file can be
// made in the lock's folder.
LockClaim noNewFile(const QString& lockPath) {
    return notTaken(lockPath, whyNoNewFileIn(local(QFileInfo(lockPath).absolutePath())));
}

// Signal 0 only probes the process. Only ESRCH counts as gone, so a process that may not be
// signalled (EPERM) still counts as running.
bool processGone(qint64 process) {
    return ::kill(static_cast<pid_t>(process), 0) == -1 && errno == ESRCH;
}

} // namespace

CatalogueLock::CatalogueLock(const QString& lockPath) : path_(lockPath), lock_(lockPath) {
    // With stale time 0 the QLockFile never treats a lock as stale because of its age; removing
    // abandoned locks is left to clearAbandonedLock.
    lock_.setStaleLockTime(0);
}

// Each pass can end in one of five ways. Busy gives held, and Blocked gives not taken with its
// system error. A successful tryLock gives the default claim. A failure other than LockFailedError
// gives no new file. A recorded owner that is gone means the lock could not be removed. Only a
// lock with no recorded owner goes round again.
LockClaim CatalogueLock::claim() {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const LockNameState name = clearAbandonedLock(local(path_));
        if (name.state == LockName::Busy)
            return heldBy(recordedOwner());
        if (name.state == LockName::Blocked)
            return notTaken(path_, name.systemError);
        if (lock_.tryLock(0))
            return LockClaim();
        if (lock_.error() != QLockFile::LockFailedError)
            return noNewFile(path_);
        // A lock whose owner has gone is still there only when it cannot be
        // removed; a lock without an owner changed hands meanwhile: once more.
        if (const qint64 owner = recordedOwner(); owner != 0)
            return processGone(owner) ? noNewFile(path_) : heldBy(owner);
    }
    // After three passes that each found an ownerless lock, it is reported held by whatever owner
    // is recorded now, which may be 0.
    return heldBy(recordedOwner());
}

// Returns 0 when the lock's info cannot be read.
qint64 CatalogueLock::recordedOwner() const {
    qint64 process = 0;
    QString host;
    QString application;
    return lock_.getLockInfo(&process, &host, &application) ? process : 0;
}

// Examples: "/dir/notes.dat" gives "/dir/.notes.dat.lock". A name that starts with the program's
// file name and a dot shares "<folder>/<program name>.lock".
QString lockPathFor(const QString& catalogueFile) {
    QFileInfo file(catalogueFile);
    // canonicalFilePath is empty for a file that does not exist; the path as given is kept then.
    if (const QString target = file.canonicalFilePath(); !target.isEmpty())
        file.setFile(target);
    const QString folder = file.absolutePath() + QLatin1Char('/');
    const QString programName = QString::fromStdString(programFileName(""));
    if (file.fileName().startsWith(programName + QLatin1Char('.')))
        return folder + programName + QStringLiteral(".lock");
    return folder + QLatin1Char('.') + file.fileName() + QStringLiteral(".lock");
}
