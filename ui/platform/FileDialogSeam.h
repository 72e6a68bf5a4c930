#pragma once

#include "ui/platform/FileDialogs.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the program asked a file dialog to show.
struct FileDialogRequest {
    enum class Kind { open, save };
    Kind kind;
    QString title;
    QStringList nameFilters;
    QString selectedFilter;
    QString fileName;
};

// Lets a test answer the next file dialog instead of the user, and see what
// the last one was asked to show.
class FileDialogSeam {
public:
    // The next dialog shows nothing and answers this; nothing means cancelled.
    // The filter it was asked to show stays chosen.
    static void setNextAnswer(std::optional<QString> answer);
    // The next dialog answers this file, chosen while the filter of that
    // number (from 1) was showing.
    static void setNextAnswer(const QString& answer, int filterIndex);
    static std::optional<FileDialogRequest> lastRequest();
    static void clear();

    // Records the request and hands out the answer set for it, if any.
    static std::optional<std::optional<FileChoice>> take(const FileDialogRequest& request);
};
