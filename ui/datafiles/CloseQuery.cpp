// The close writes the default data file without a question only for the
// catalogue that came from it; any other catalogue goes back to its own file,
// replaces the default one or is left unsaved as the user chooses. Without a
// user to answer, each question takes the answer that loses nothing, and the
// error output tells what was done.
#include "ui/mainwindow/VardelMain.h"

#include "storage/FileError.h"
#include "storage/ProgramPaths.h"
#include "storage/StampedName.h"
#include "ui/datafiles/CloseMessages.h"
#include "ui/mainwindow/WindowMessages.h"
#include "ui/platform/ErrorBox.h"
#include "ui/platform/FileDialogs.h"
#include "ui/platform/MessageRequest.h"

#include <QFile>

#include <ctime>
#include <filesystem>

namespace {

QString fileNameOf(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

bool TForm1::FormCloseQuery() {
    savedAtClose_ = false;
    storeBackIfCardPageActive();
    commitCellEdits();
    storeUserName();
    const std::string defaultPath = dataFilePath();
    if (unattended_)
        return closeUnattended(defaultPath);
    switch (closeSaveFor(origin_.source, fileExists(defaultPath))) {
    case CloseSave::intoDefaultFile:
        return closeIntoDefaultFile(defaultPath);
    case CloseSave::askUser:
        break;
    }
    return closeAsking(defaultPath);
}

bool TForm1::closeIntoDefaultFile(const std::string& path) {
    const QString file = fileNameOf(path);
    if (const QString keep = whyKeepDefaultFile(path); !keep.isEmpty()) {
        const int answer =
            unattended_ ? keepDataFileUnattended(file, keep) : askReplaceDataFile(file, keep);
        if (answer != mrNo)
            return answer == mrYes;
    }
    return saveAtClose(path);
}

bool TForm1::closeAsking(const std::string& defaultPath) {
    const bool changed = changedSinceReadOrWritten();
    const bool isNew = origin_.source == CatalogueSource::nothing;
    switch (askWhereToSaveAtClose(isNew ? QString() : fileNameOf(origin_.path),
                                  fileNameOf(defaultPath), changed)) {
    case mrYes: {
        if (!isNew)
            return saveAtClose(origin_.path);
        const auto chosen = saveAsDialogPath();
        return chosen && saveAtClose(*chosen);
    }
    case mrNo:
        return saveAtClose(defaultPath);
    case mrOk:
        return !changed || confirmCloseWithoutSaving();
    default:
        return false;
    }
}

bool TForm1::closeUnattended(const std::string& defaultPath) {
    switch (
        unattendedSaveFor(origin_.source, fileExists(defaultPath), changedSinceReadOrWritten())) {
    case UnattendedSave::intoDefaultFile:
        return closeIntoDefaultFile(defaultPath);
    case UnattendedSave::intoOwnFile:
        return saveAtClose(origin_.path);
    case UnattendedSave::besideDefaultFile: {
        const std::string own = keepBothName(defaultPath, std::time(nullptr));
        tellNewCatalogueSavedAs(fileNameOf(own));
        return saveAtClose(own);
    }
    case UnattendedSave::nothing:
        savedAtClose_ = true;
        return true;
    }
    return false;
}

// A file someone else changed meanwhile is kept, and the catalogue goes beside it.
bool TForm1::saveAtClose(const std::string& path) {
    try {
        saveNoticingOthers(path, false);
        savedAtClose_ = true;
        return true;
    } catch (const FileError& error) {
        const QString detail = QString::fromStdString(error.detail());
        if (unattended_)
            return tellCloseWithoutSaving(fileNameOf(path), detail);
        showErrorBox(QString::fromUtf8(error.what()));
        return askCloseWithoutSaving(QString::fromStdString(error.path()), detail);
    }
}

// The file written, or nothing when the user went back. A file changed since
// this program last read or wrote it is never overwritten without a question.
std::optional<std::string> TForm1::saveNoticingOthers(const std::string& path, bool mayAsk) {
    std::string target = path;
    if (knownFiles_.changedElsewhere(path)) {
        const std::string keptAs = keepBothName(path, std::time(nullptr));
        const int answer =
            mayAsk ? askFileChangedElsewhere(fileNameOf(path), fileNameOf(keptAs)) : mrYes;
        if (answer == mrYes)
            target = keptAs;
        else if (answer != mrNo)
            return std::nullopt;
    }
    saveWithPendingEdits(target);
    knownFiles_.remember(target);
    if (target != path)
        tellKeptBoth(fileNameOf(path), fileNameOf(target), unattended_);
    return target;
}
