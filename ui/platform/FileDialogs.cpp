/*
 * Turns the program's "description|pattern" filter strings into Qt name filters and either takes
 * the answer a test set through FileDialogSeam or runs a non-native QFileDialog. All four public
 * entry points go through fileDialog, which builds one FileDialogRequest and offers it to the seam
 * before it opens a real dialog. openFileDialog and saveFileDialog then drop the filter number
 * that the choice carries and keep only the path.
 */
#include "ui/platform/FileDialogs.h"

#include "ui/platform/FileDialogSeam.h"

#include <QFileDialog>

namespace {

// "*.*" matches every file where the filters come from, dotted or not.
QString patternsOf(const QString& patterns) {
    // "*.txt;*.*;" becomes "*.txt *". Empty parts are dropped, and the patterns are joined with
    // spaces as Qt name filters expect.
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : list) {
        if (pattern == QStringLiteral("*.*")) {
            pattern = QStringLiteral("*");
        }
    }
    return list.join(QLatin1Char(' '));
}

std::optional<FileChoice> runDialog(QWidget* parent, const FileDialogRequest& request,
                                    const FileDialogAddition& addition) {
    QFileDialog dialog(parent, request.title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.kind == FileDialogRequest::Kind::save ? QFileDialog::AcceptSave
                                                                       : QFileDialog::AcceptOpen);
    // AnyFile accepts names that do not exist, in the open dialog as well as the save dialog.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    dialog.setNameFilters(request.nameFilters);
    dialog.selectNameFilter(request.selectedFilter);
    // The addition runs after the filters are set, so it sees the dialog as configured. It also
    // runs before the file name is selected.
    if (addition) {
        addition(dialog);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The index is looked up in the request's own list, so a filter that is not in that list, such
    // as one the addition put in, reports 0.
    const auto shownFilter = request.nameFilters.indexOf(dialog.selectedNameFilter());
    return FileChoice{dialog.selectedFiles().value(0), static_cast<int>(shownFilter) + 1};
}

std::optional<FileChoice> fileDialog(FileDialogRequest::Kind kind, QWidget* parent,
                                     const QString& title, const QString& filter, int filterIndex,
                                     const QString& fileName,
                                     const FileDialogAddition& addition = {}) {
    const QStringList nameFilters = nameFiltersOf(filter);
    // An out-of-range filterIndex falls back to the first filter. With two filters, both 0 and 3
    // select the first one; with no filters, the selected filter is empty.
    const FileDialogRequest request{kind, title, nameFilters,
                                    nameFilters.value(filterIndex - 1, nameFilters.value(0)),
                                    fileName};
    // A seam answer, including a cancel, replaces the dialog entirely. The request has already
    // been recorded for the test to inspect.
    if (auto answer = FileDialogSeam::take(request)) {
        return *answer;
    }
    return runDialog(parent, request, addition);
}

std::optional<QString> fileNameOf(const std::optional<FileChoice>& choice) {
    if (!choice) {
        return std::nullopt;
    }
    return choice->fileName;
}

} // namespace

std::optional<QString> openFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                      int filterIndex, const QString& fileName) {
    return fileNameOf(
        fileDialog(FileDialogRequest::Kind::open, parent, title, filter, filterIndex, fileName));
}

std::optional<QString> saveFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                      int filterIndex, const QString& fileName) {
    return fileNameOf(
        fileDialog(FileDialogRequest::Kind::save, parent, title, filter, filterIndex, fileName));
}

std::optional<FileChoice> chooseFileToOpen(QWidget* parent, const QString& title,
                                           const QString& filter, int filterIndex,
                                           const QString& fileName,
                                           const FileDialogAddition& addition) {
    return fileDialog(FileDialogRequest::Kind::open, parent, title, filter, filterIndex, fileName,
                      addition);
}

std::optional<FileChoice> chooseFileToSave(QWidget* parent, const QString& title,
                                           const QString& filter, int filterIndex,
                                           const QString& fileName,
                                           const FileDialogAddition& addition) {
    return fileDialog(FileDialogRequest::Kind::save, parent, title, filter, filterIndex, fileName,
                      addition);
}

QStringList nameFiltersOf(const QString& filter) {
    // "Text|*.txt|All|*.*" gives ["Text (*.txt)", "All (*)"]. A trailing description without
    // patterns is dropped, and an empty filter gives no name filters at all.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        nameFilters << parts[i] + QStringLiteral(" (") + patternsOf(parts[i + 1]) +
                           QLatin1Char(')');
    }
    return nameFilters;
}
