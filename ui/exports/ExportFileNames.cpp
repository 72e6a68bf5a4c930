/*
 * Builds the proposed file names, the final file names and the dialog settings for the commands
 * that export the cards on view.
 */
#include "ui/exports/ExportFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

QString nameBesideDataFile(const std::string& dataFile, const QString& extension) {
    const QFileInfo data(QFile::decodeName(QByteArray::fromStdString(dataFile)));
    // Example: /data/wardrobe.cat gives /data/wardrobe.csv; completeBaseName drops only the last
    // suffix, so a.b.cat gives a.b.csv.
    return data.dir().filePath(data.completeBaseName() + u'.' + extension);
}

QString withExtension(const QString& chosen, const QString& extension) {
    // Any suffix counts: list.txt is left as it is, while list becomes list.csv.
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + u'.' + extension : chosen;
}

FileDialogAddition askingBeforeOverwriting(const QString& extension) {
    return [extension](QFileDialog& dialog) {
        // Clearing this option turns the overwrite question on.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog.setDefaultSuffix(extension);
    };
}
