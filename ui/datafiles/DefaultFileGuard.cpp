// What start-up found at the default data file, and whether the close may
// replace it without asking: only a file read completely (or none at all)
// and still writable is the catalogue on view.
#include "ui/mainwindow/VardelMain.h"

#include "storage/CatalogueLoad.h"
#include "storage/DamagedAside.h"
#include "storage/FileError.h"
#include "storage/ProgramPaths.h"
#include "ui/datafiles/DataFileCopies.h"
#include "ui/mainwindow/WindowMessages.h"
#include "ui/platform/ErrorBox.h"

#include <QFileInfo>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

QString reasonFor(const std::string& path, int systemError) {
    return QString::fromStdString(FileError(ioErrorCannotOpen, path, systemError).reason());
}

// A file nobody may write to is one its owner marked read-only; the mode bits
// say so also to an administrator, whom the system lets write anyway.
bool markedReadOnly(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status))
        return false;
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & anyWrite) == fs::perms::none ||
           ::access(path.c_str(), W_OK) != 0;
}

} // namespace

// Reads the default data file when there is one. False when it could not be
// opened: the error box has said why, and start-up stops there.
bool TForm1::openDefaultCatalogue(const std::string& path) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found)
        return !restoreFromNewestCopy(path) || loadDefaultCatalogue(path);
    if (type == fs::file_type::directory)
        return cannotOpenDefaultFile(path, reasonFor(path, EISDIR));
    if (error)
        return cannotOpenDefaultFile(path, reasonFor(path, error.value()));
    if (type != fs::file_type::regular)
        return cannotOpenDefaultFile(path, tr("通常のファイルではありません"));
    return loadDefaultCatalogue(path);
}

// A crash can leave backups and the temporary file of a finished save but no
// data file; rather than start empty, the newest complete one is offered.
bool TForm1::restoreFromNewestCopy(const std::string& path) {
    std::error_code error;
    if (fs::symlink_status(path, error).type() != fs::file_type::not_found)
        return false; // a link to a missing file is the user's own doing
    const auto copy = newestCompleteCopy();
    if (!copy ||
        !askRestoreDataFile(QString::fromStdString(path), QFileInfo(copy->path).fileName(),
                            copy->modified.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))))
        return false;
    const QString failed = restoreDataFile(*copy);
    if (failed.isEmpty())
        return true;
    showErrorBox(tr("%1 から復元できませんでした（%2）").arg(copy->path, failed));
    return false;
}

bool TForm1::isDefaultDataFile(const std::string& path) {
    std::error_code error;
    return fs::equivalent(path, dataFilePath(), error);
}

QString TForm1::keepDamagedCopy(const std::string& path) {
    if (!isDefaultDataFile(path))
        return {};
    const QString file = QString::fromStdString(path);
    const auto askSpace = [&file](std::uintmax_t size, std::uintmax_t available) {
        return askCopyDespiteSpace(file, static_cast<qint64>(size), static_cast<qint64>(available));
    };
    return QString::fromStdString(keepDamagedAside(path, askSpace));
}

bool TForm1::cannotOpenDefaultFile(const std::string& path, const QString& why) {
    state_.cardList.clear(); // nothing half-read stays behind
    defaultFileNotRead_ = tr("起動時に開けませんでした（%1）").arg(why);
    showCannotOpenDataFile(QString::fromStdString(path), why);
    return false;
}

QString TForm1::whyNotReadCompletely(const LoadResult& result) {
    switch (result.outcome) {
    case LoadOutcome::Read:
        break;
    case LoadOutcome::RefusedVersion:
        return tr("新しい版のファイルのため、起動時に読み込んでいません");
    case LoadOutcome::Damaged:
        return tr("壊れていて、起動時に途中までしか読み込めませんでした");
    }
    return {};
}

void TForm1::setDefaultFileUnwritable(const QString& reason) {
    defaultFileUnguarded_ = reason;
}

QString TForm1::whyKeepDefaultFile(const std::string& path) const {
    if (!defaultFileNotRead_.isEmpty())
        return defaultFileNotRead_;
    if (!defaultFileUnguarded_.isEmpty())
        return defaultFileUnguarded_;
    if (markedReadOnly(path))
        return tr("読み取り専用です");
    return {};
}
