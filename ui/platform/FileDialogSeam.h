#pragma once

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
    static void setNextAnswer(std::optional<QString> answer);
    static std::optional<FileDialogRequest> lastRequest();
    static void clear();

    // Records the request and hands out the answer set for it, if any.
    static std::optional<std::optional<QString>> take(const FileDialogRequest& request);
};
