/*
 * Claims the lock file that keeps a second running copy off a catalogue, and names the lock file
 * that belongs to a catalogue file. claim() makes a bounded number of passes. Each pass first has
 * clearAbandonedLock look at the lock's name, then tries the QLockFile without waiting. On failure
 * it reads the owner recorded in the file. The outcome is one of three: a live holder, a lock file
 * that cannot be made (with its reason), or, when the lock keeps changing hands, whoever it names
 * last. lockPathFor resolves links before choosing between the folder's program lock and a
 * dot-named lock beside the file.
 */
#include "ui/datafiles/CatalogueLock.h"

#include "storage/AbandonedLock.h"
#include "storage/FileError.h"
#include "storage/ProgramPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {

// Passes through claim() before a lock that keeps changing hands is reported as held by the
// process it names last.
constexpr int attempts = 3;

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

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

LockClaim noNewFile(const QString& lockPath) {
    return notTaken(lockPath, whyNoNewFileIn(local(QFileInfo(lockPath).absolutePath())));
}

// Only a process of this machine can be seen to have gone; the lock of one on
// another machine, in a shared folder, stands.
bool processGone(qint64 process, const QString& host) {
    // kill with signal 0 sends nothing; failing with ESRCH means no such process exists. An empty
    // host is taken as this machine.
    return (host.isEmpty() || host == QSysInfo::machineHostName()) &&
           ::kill(static_cast<pid_t>(process), 0) == -1 && errno == ESRCH;
}

} // namespace

CatalogueLock::CatalogueLock(const QString& lockPath) : path_(lockPath), lock_(lockPath) {
    lock_.setStaleLockTime(0);
}

LockClaim CatalogueLock::claim() {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const LockNameState name = clearAbandonedLock(local(path_));
        if (name.state == LockName::Busy)
            return heldBy(recordedOwner().process);
        if (name.state == LockName::Blocked)
            return notTaken(path_, name.systemError);
        if (lock_.tryLock(0))
            return LockClaim();
        // Any error other than a lock held elsewhere means the file could not be made; the reason
        // is asked of its folder.
        if (lock_.error() != QLockFile::LockFailedError)
            return noNewFile(path_);
        // A lock whose owner has gone is still there only when it cannot be
        // removed; a lock without an owner changed hands meanwhile: once more.
        if (const LockOwner owner = recordedOwner(); owner.process != 0)
            return processGone(owner.process, owner.host) ? noNewFile(path_)
                                                          : heldBy(owner.process);
    }
    return heldBy(recordedOwner().process);
}

CatalogueLock::LockOwner CatalogueLock::recordedOwner() const {
    LockOwner owner;
    QString application;
    if (!lock_.getLockInfo(&owner.process, &owner.host, &application))
        owner.process = 0;
    return owner;
}

QString lockPathFor(const QString& catalogueFile) {
    QFileInfo file(catalogueFile);
    // canonicalFilePath is empty for a file that does not exist yet, and then the given name is
    // used as it is.
    if (const QString target = file.canonicalFilePath(); !target.isEmpty())
        file.setFile(target);
    const QString folder = file.absolutePath() + QLatin1Char('/');
    const QString programName = QString::fromStdString(programFileName(""));
    if (file.fileName().startsWith(programName + QLatin1Char('.')))
        return folder + programName + QStringLiteral(".lock");
    return folder + QLatin1Char('.') + file.fileName() + QStringLiteral(".lock");
}
