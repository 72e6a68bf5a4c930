#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// What a crash or a failed save can leave of the default data file in the
// program folder: the three backups, the temporary files of saves that never
// finished, and earlier content kept apart when the backups could not shift.
struct DataFileCopy {
    QString path;
    QDateTime modified;
    double savedOn = 0; // the save date the file holds; 0 when unknown
};

// The copy saved last: by the save date each file holds, then, within a day
// or where the date is unknown, by the time the file was written. A folder
// copied as a whole gives every file the same time, so the time alone could
// offer the oldest backup. The first of equals wins.
std::optional<DataFileCopy> newestOf(const std::vector<DataFileCopy>& copies);

// The newest of the copies that read completely, if any.
std::optional<DataFileCopy> newestCompleteCopy();

// Puts a copy's content under the default data file's name, all at once.
// Empty on success, else the reason in Japanese.
QString restoreDataFile(const DataFileCopy& copy);
