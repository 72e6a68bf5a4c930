#include "ProgramLock.h"

#include "ProgramPaths.h"

#include <QString>

ProgramLock::ProgramLock() : lock_(QString::fromStdString(programFile(".lock"))) {
    // A lock is stale only when its process is gone, never for its age: the
    // program runs for days.
    lock_.setStaleLockTime(0);
}

bool ProgramLock::claim() {
    return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
}

qint64 ProgramLock::holder() const {
    qint64 process = 0;
    QString host;
    QString application;
    return lock_.getLockInfo(&process, &host, &application) ? process : 0;
}
