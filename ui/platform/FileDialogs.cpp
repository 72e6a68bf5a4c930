#include "FileDialogs.h"

#include "FileDialogSeam.h"

#include <QFileDialog>

namespace {

// "*.*" matches every file where the filters come from, dotted or not.
QString patternsOf(const QString& patterns) {
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : list) {
        if (pattern == QStringLiteral("*.*")) {
            pattern = QStringLiteral("*");
        }
    }
    return list.join(QLatin1Char(' '));
}

std::optional<QString> runDialog(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.kind == FileDialogRequest::Kind::save ? QFileDialog::AcceptSave
                                                                       : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    dialog.setNameFilters(request.nameFilters);
    dialog.selectNameFilter(request.selectedFilter);
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedFiles().value(0);
}

std::optional<QString> fileDialog(FileDialogRequest::Kind kind, QWidget* parent,
                                  const QString& title, const QString& filter, int filterIndex,
                                  const QString& fileName) {
    const QStringList nameFilters = nameFiltersOf(filter);
    const FileDialogRequest request{kind, title, nameFilters,
                                    nameFilters.value(filterIndex - 1, nameFilters.value(0)),
                                    fileName};
    if (auto answer = FileDialogSeam::take(request)) {
        return *answer;
    }
    return runDialog(parent, request);
}

} // namespace

std::optional<QString> openFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                      int filterIndex, const QString& fileName) {
    return fileDialog(FileDialogRequest::Kind::open, parent, title, filter, filterIndex, fileName);
}

std::optional<QString> saveFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                      int filterIndex, const QString& fileName) {
    return fileDialog(FileDialogRequest::Kind::save, parent, title, filter, filterIndex, fileName);
}

QStringList nameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        nameFilters << parts[i] + QStringLiteral(" (") + patternsOf(parts[i + 1]) +
                           QLatin1Char(')');
    }
    return nameFilters;
}
