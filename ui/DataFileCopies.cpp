/*
 * Finds the copies a crash or a failed save may leave of the default data file, and puts the
 * newest one that loads completely back under the data file's name. Candidates are checked by
 * fully loading each into a scratch catalogue.
 */
#include "DataFileCopies.h"

#include "Backups.h"
#include "CatalogueLoad.h"
#include "FileError.h"
#include "PendingFile.h"
#include "PosixFile.h"
#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Candidates are the hidden ".<data file name>.saving-*" files plus one name per backupExtensions
// entry. Names that are not existing files are dropped. The stable sort puts the newest first and
// keeps listing order for equal times.
std::vector<DataFileCopy> copiesNewestFirst() {
    const QString dataFile = QString::fromStdString(dataFilePath());
    QDir folder(QString::fromStdString(programFolder()));
    folder.setFilter(QDir::Files | QDir::Hidden);
    QStringList names =
        folder.entryList({QStringLiteral(".%1.saving-*").arg(QFileInfo(dataFile).fileName())});
    for (const char* backup : backupExtensions)
        names << QString::fromStdString(programFileName(backup));

    std::vector<DataFileCopy> copies;
    for (const QString& name : names) {
        const QFileInfo file(folder.filePath(name));
        if (file.isFile())
            copies.push_back({file.filePath(), file.lastModified()});
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const auto& a, const auto& b) { return a.modified > b.modified; });
    return copies;
}

// Any outcome other than Read, a FileError or running out of memory counts as incomplete.
bool readsCompletely(const QString& path) {
    try {
        Catalogue scratch;
        return loadCatalogue(path.toStdString(), scratch).outcome == LoadOutcome::Read;
    } catch (const FileError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

std::optional<DataFileCopy> newestCompleteCopy() {
    // Stops at the first copy that loads, so older copies are never read once a newer one
    // succeeds.
    for (const DataFileCopy& copy : copiesNewestFirst())
        if (readsCompletely(copy.path))
            return copy;
    return std::nullopt;
}

QString restoreDataFile(const DataFileCopy& copy) {
    try {
        // The content goes to a pending file and replaces the target only after finish; a throw
        // before that leaves the data file untouched.
        PendingFile file(dataFilePath());
        file.append(readWholeFile(copy.path.toStdString()));
        file.finish();
        file.replaceTarget();
        return {};
    } catch (const FileError& error) {
        return QString::fromStdString(error.reason());
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("TForm1", "メモリが足りません");
    }
}
