#include "ui/cardpage/PastedPicture.h"

#include "storage/FileError.h"
#include "storage/ProgramFolderChoice.h"
#include "ui/exchange/OwnerOnlySaveFile.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <variant>

namespace {

constexpr int namesTried = 1000;

QString numberedFile(const QString& folder, const QString& baseName, int number) {
    const QString name =
        number == 1 ? baseName : QStringLiteral("%1 (%2)").arg(baseName).arg(number);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

QString reasonOf(int systemError, const QString& path) {
    return QString::fromStdString(
        FileError(ioErrorWriteFailed, path.toStdString(), systemError, FileAction::writing)
            .reason());
}

QString notSaved(const QString& path, const QString& reason) {
    return QStringLiteral("画像ファイル %1 を保存できませんでした（%2）。\r\n"
                          "フォルダーに書き込みが許可されているか、ディスクに空きがあるかを"
                          "確かめてください")
        .arg(path, reason);
}

// The first free name is taken by making an empty file there, which fails
// when any file of that name exists: neither another program nor the next
// paste can then take the same name before the picture is written. The path
// claimed, or the system's error number.
std::variant<QString, int> claimFreeName(const QString& folder, const QString& baseName) {
    for (int number = 1; number <= namesTried; ++number) {
        const QString path = numberedFile(folder, baseName, number);
        const int claimed = ::open(QFile::encodeName(path).constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (claimed >= 0) {
            ::close(claimed);
            return path;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

// Over the empty file claimed, whose owner-only mode the save file keeps.
QString writePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (const auto error = openOwnerOnly(file))
        return *error;
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

SavedPicture savePastedPicture(const QImage& image, const QString& folder,
                               const QString& baseName) {
    if (const int error = makeFolderForOneUser(QFile::encodeName(folder).toStdString()))
        return {{},
                QStringLiteral("画像を保存するフォルダー %1 を作れませんでした（%2）。\r\n"
                               "フォルダーに書き込みが許可されているかを確かめてください")
                    .arg(folder, reasonOf(error, folder))};
    const auto claimed = claimFreeName(folder, baseName);
    if (const int* error = std::get_if<int>(&claimed))
        return {{}, notSaved(numberedFile(folder, baseName, 1), reasonOf(*error, folder))};
    const QString path = std::get<QString>(claimed);
    if (const QString error = writePng(image, path); !error.isEmpty()) {
        QFile::remove(path);
        return {{}, notSaved(path, error)};
    }
    return {path, {}};
}
