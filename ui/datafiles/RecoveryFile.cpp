// The recovery file: where the catalogue goes when the program must end
// without writing its data file, and what the next start offers from it.
#include "ui/datafiles/RecoveryFile.h"

#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/FileError.h"
#include "storage/FileMove.h"
#include "storage/ProgramPaths.h"
#include "ui/mainwindow/VardelMain.h"
#include "ui/mainwindow/WindowMessages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <new>

namespace {

// The recovery file, once offered, under a name the next start passes over.
std::string asideName(const QDateTime& written) {
    return programFile(".recovery-" +
                       written.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString() + ".vrd");
}

} // namespace

QString writeRecoveryFile(const Catalogue& catalogue) {
    try {
        saveRecoveryFile(recoveryFilePath(), catalogue);
        return {};
    } catch (const FileError& error) {
        return QString::fromStdString(error.reason());
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("TForm1", "メモリが足りません");
    }
}

QString TForm1::saveToRecoveryFile() {
    commitCellEdits();
    storeUserName();
    return writeRecoveryFile(state_);
}

int TForm1::keepDataFileUnattended(const QString& path, const QString& why) {
    const int answer = tellDataFileKept(path, why);
    tellRecoveryFile(QString::fromStdString(recoveryFilePath()), saveToRecoveryFile());
    return answer;
}

// The file is never removed: either answer moves it aside under a dated name,
// and taking it replaces the catalogue on view, which the close then saves.
void TForm1::offerRecoveryFile() {
    const QFileInfo recovery(QString::fromStdString(recoveryFilePath()));
    if (!recovery.isFile())
        return;
    const QDateTime written = recovery.lastModified();
    const std::string aside = asideName(written);
    const bool take = askOpenRecoveryFile(recovery.filePath(),
                                          written.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
                                          QFileInfo(QString::fromStdString(aside)).fileName());
    const std::string kept =
        moveFileNoReplace(recoveryFilePath(), aside) ? aside : recoveryFilePath();
    if (!take)
        return;
    if (const std::optional<LoadResult> result = readOtherCatalogue(kept)) {
        reportLoadProblem(kept, *result);
        showWholeCatalogue();
    }
}
