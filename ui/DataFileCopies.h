#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// What a crash or a failed save can leave of the default data file in the
// program folder: the three backups and the temporary files of saves that
// never finished.
struct DataFileCopy {
    QString path;
    QDateTime modified;
};

// The most recently written copy that reads completely, if any.
std::optional<DataFileCopy> newestCompleteCopy();

// Puts a copy's content under the default data file's name, all at once.
// Empty on success, else the reason in Japanese.
QString restoreDataFile(const DataFileCopy& copy);
