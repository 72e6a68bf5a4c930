/*
 * Loads a catalogue and writes its cards to a stream as UTF-8 CSV. Any load outcome other than a
 * full read, or a thrown FileError, becomes one message on err with status 1 before any CSV is
 * written. A failed write or flush of out also gives status 1.
 */
#include "ui/app/CsvCommandLine.h"

#include "core/Catalogue.h"
#include "storage/CatalogueLoad.h"
#include "storage/FileError.h"
#include "storage/ProgramPaths.h"
#include "ui/exchange/CardsAsCsv.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace {

int fail(std::FILE* err, const QString& message) {
    // Each message goes out as one UTF-8 line starting with "vardel: ". The 1 returned is the
    // program's status.
    std::fputs(QStringLiteral("vardel: %1\n").arg(message).toUtf8().constData(), err);
    return 1;
}

// Why the catalogue could not be read whole, or nothing when it was.
std::optional<QString> readWhole(const std::string& path, const QString& shownPath,
                                 Catalogue& catalogue) {
    try {
        const LoadResult result = loadCatalogue(path, catalogue);
        switch (result.outcome) {
        case LoadOutcome::Read:
            return std::nullopt;
        case LoadOutcome::RefusedVersion:
            return QStringLiteral("%1 は新しい版（%2）のデータファイルのため読み込めません")
                .arg(shownPath)
                .arg(result.version);
        case LoadOutcome::Damaged:
            // A damaged file refuses export even though part of it was loaded.
            return QStringLiteral("%1 は途中で壊れているため、書き出しません").arg(shownPath);
        }
    } catch (const FileError& error) {
        return QStringLiteral("%1 を読み込めません：%2")
            .arg(shownPath, QString::fromStdString(error.reason()));
    }
    // This is reached only for an outcome the switch does not list.
    return std::nullopt;
}

} // namespace

int exportCatalogueAsCsv(const QString& catalogueFile, std::FILE* out, std::FILE* err) {
    const std::string path =
        catalogueFile.isEmpty() ? dataFilePath() : QFile::encodeName(catalogueFile).toStdString();
    const QString shownPath = QFile::decodeName(QByteArray::fromStdString(path));
    Catalogue catalogue;
    if (const std::optional<QString> why = readWhole(path, shownPath, catalogue))
        return fail(err, *why);
    bool written = true;
    writeCardsAsCsv(
        catalogue.cardList, CsvEncoding::utf8, false, [out, &written](std::string_view piece) {
            // After the first short write, written stays false and the && skips every later
            // fwrite.
            written = written && std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
        });
    // The flush catches errors still held in the buffer; errno then comes from the failing fwrite
    // or fflush.
    if (!written || std::fflush(out) != 0)
        return fail(err, QStringLiteral("標準出力に書き出せませんでした：%1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 0;
}
