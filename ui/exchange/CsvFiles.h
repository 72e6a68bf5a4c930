#pragma once

#include "CardList.h"
#include "CsvEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Writes the cards as CSV in place of the file, which keeps its old content
// until the new one is complete; the reason it could not, else nothing.
std::optional<QString> saveCardsAsCsv(const QString& path, const CardList& cards,
                                      CsvEncoding encoding);

// The whole content of a regular file, or the reason it cannot be read.
struct ReadCsvFile {
    QByteArray bytes;
    std::optional<QString> error;
};
ReadCsvFile readCsvFile(const QString& path);
