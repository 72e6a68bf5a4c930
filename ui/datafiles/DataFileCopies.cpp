/*
 * Finds the files in the program folder that could stand in for the default data file, keeps those
 * that read completely, and copies the newest one over the data file. copyNames gives the
 * candidates in a set order, completeCopy reads each into a scratch catalogue to test it, and
 * newestOf ranks by the saved day, then by the modification time. restoreDataFile reads the chosen
 * file whole and writes it through a PendingFile before replacing the target.
 */
#include "ui/datafiles/DataFileCopies.h"

#include "storage/Backups.h"
#include "storage/CatalogueLoad.h"
#include "storage/FileError.h"
#include "storage/LockedTemporary.h"
#include "storage/PendingFile.h"
#include "storage/PosixFile.h"
#include "storage/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>
#include <new>
#include <vector>

namespace {

// The backups first, newest first, so that among equals backup 1 wins.
QStringList copyNames() {
    QDir folder(QString::fromStdString(programFolder()));
    // Without QDir::Hidden the listing would skip files the system treats as hidden.
    folder.setFilter(QDir::Files | QDir::Hidden);
    QStringList names;
    // The backups are named whether or not they exist; newestCompleteCopy drops the missing ones
    // later.
    for (const char* backup : backupExtensions)
        names << QString::fromStdString(programFileName(backup));
    const auto prefixOf = [](const std::string& name) {
        return QString::fromStdString(temporaryPrefix(name)) + u'*';
    };
    // The listing's own name order follows the backups, which matters because newestOf keeps the
    // first of equals.
    names << folder.entryList(
        {QString::fromStdString(programFileName(std::string(keptKind))) + QStringLiteral("*.vrd"),
         prefixOf(dataFilePath()), prefixOf(programFile(backupExtensions.front()))});
    return names;
}

// The copy with the save date it holds; nothing unless it reads completely.
// A file older than version 10 is given today's date by the reader, so its
// date is unknown here.
std::optional<DataFileCopy> completeCopy(const QFileInfo& file) {
    try {
        Catalogue scratch;
        const LoadResult result = loadCatalogue(file.filePath().toStdString(), scratch);
        // A damaged file or a refused version gives nothing, even though part of it may have
        // loaded.
        if (result.outcome != LoadOutcome::Read)
            return std::nullopt;
        return DataFileCopy{file.filePath(), file.lastModified(),
                            result.version >= 10 ? scratch.fileDate : 0};
    } catch (const FileError&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<DataFileCopy> newestOf(const std::vector<DataFileCopy>& copies) {
    // For example, savedOn 45000.3 and 45000.9 both floor to 45000, so modified decides; 45000.9
    // against 45001.1 gives days 45000 < 45001, and the second is newer whatever the file times.
    const auto older = [](const DataFileCopy& a, const DataFileCopy& b) {
        // Whole days: the time of day belongs to the file's own time.
        const double dayA = std::floor(a.savedOn), dayB = std::floor(b.savedOn);
        return dayA != dayB ? dayA < dayB : a.modified < b.modified;
    };
    std::optional<DataFileCopy> newest;
    for (const DataFileCopy& copy : copies)
        if (!newest || older(*newest, copy))
            newest = copy;
    return newest;
}

std::optional<DataFileCopy> newestCompleteCopy() {
    const QDir folder(QString::fromStdString(programFolder()));
    std::vector<DataFileCopy> complete;
    for (const QString& name : copyNames())
        if (const QFileInfo file(folder.filePath(name)); file.isFile())
            if (auto copy = completeCopy(file))
                complete.push_back(std::move(*copy));
    return newestOf(complete);
}

QString restoreDataFile(const DataFileCopy& copy) {
    try {
        PendingFile file(dataFilePath());
        // The whole copy is held in memory, so a large file can raise bad_alloc here.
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
