#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QLocale;

// What the command line asks of the program. Help, the version and a
// command line in error end the program before it touches a file.
struct CommandLineRequest {
    // Set when the program ends at once, with this status, after printing.
    std::optional<int> endStatus;
    QString output;      // for the standard output
    QString errorOutput; // for the error output
    // The catalogue file named, made absolute; empty when none was named.
    QString catalogueFile;
    // The catalogue is to go to the standard output as CSV, with no window.
    bool exportCsv = false;
};

// Reads the arguments (the program's own name first), telling help and the
// version in Japanese when the locale is Japanese and in English otherwise.
CommandLineRequest readCommandLine(const QStringList& arguments, const QLocale& locale);
