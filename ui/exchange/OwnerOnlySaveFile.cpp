/*
 * Opens a QSaveFile for writing and, when no file stood at its name before, narrows the mode of
 * the file being written to owner read and write, discarding the write if that fails.
 */
#include "ui/exchange/OwnerOnlySaveFile.h"

#include "storage/FileError.h"

#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

std::optional<QString> openOwnerOnly(QSaveFile& file) {
    // Checked before opening, since only a new file is narrowed and an existing one keeps its
    // mode.
    const bool isNew = !QFileInfo::exists(file.fileName());
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (isNew && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        // errno is saved at once, before cancelWriting can change it.
        const int error = errno;
        file.cancelWriting();
        return QString::fromStdString(
            FileError(ioErrorWriteFailed, file.fileName().toStdString(), error, FileAction::writing)
                .reason());
    }
    return std::nullopt;
}
