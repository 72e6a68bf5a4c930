// The locks beside the catalogue files the window opens. The program lock
// guards the program folder; a file elsewhere, on a USB stick or in a
// synchronised folder, could otherwise be opened and saved by two copies at
// once, each overwriting the other's work.
#include "ui/mainwindow/VardelMain.h"

#include "storage/ProgramPaths.h"
#include "ui/datafiles/CatalogueLock.h"
#include "ui/mainwindow/WindowMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

QString nameOf(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString canonicalFolder(const QString& path) {
    return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
}

// The program's own files are guarded by the lock the program holds already.
bool isProgramLock(const QString& lockPath) {
    const QString programLock = QString::fromStdString(programFile(".lock"));
    return QFileInfo(lockPath).fileName() == QFileInfo(programLock).fileName() &&
           canonicalFolder(lockPath) == canonicalFolder(programLock);
}

} // namespace

// A folder where no lock can be made (a read-only medium) opens all the
// same: nothing can be saved there either.
bool TForm1::claimFileLock(const std::string& path) {
    const QString lockPath = lockPathFor(nameOf(path));
    if (!isProgramLock(lockPath) && !fileLocks_.contains(lockPath)) {
        auto lock = std::make_unique<CatalogueLock>(lockPath);
        const LockClaim claim = lock->claim();
        if (claim.outcome == LockClaim::HeldElsewhere) {
            showFileOpenElsewhere(nameOf(path), claim.holder, lockPath);
            return false;
        }
        if (lock->held())
            fileLocks_.emplace(lockPath, std::move(lock));
    }
    // Until the file is read, the file on view keeps its lock too; once the
    // command has ended, only the file then on view keeps one.
    keepOnlyFileLocksOf({state_.dataFileName, path});
    QTimer::singleShot(0, this, [this] { keepOnlyFileLocksOf({state_.dataFileName}); });
    return true;
}

void TForm1::keepOnlyFileLocksOf(std::initializer_list<std::string> paths) {
    QStringList kept;
    for (const std::string& path : paths)
        kept << lockPathFor(nameOf(path));
    std::erase_if(fileLocks_, [&kept](const auto& entry) { return !kept.contains(entry.first); });
}

void TForm1::releaseFileLocks() {
    fileLocks_.clear();
}
