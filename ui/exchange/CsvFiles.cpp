#include "CsvFiles.h"

#include "CardsAsCsv.h"
#include "OwnerOnlySaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QString> saveCardsAsCsv(const QString& path, const CardList& cards,
                                      CsvEncoding encoding) {
    QSaveFile file(path);
    if (const auto failed = openOwnerOnly(file))
        return failed;
    writeCardsAsCsv(cards, encoding, true, [&file](std::string_view piece) {
        file.write(piece.data(), static_cast<qint64>(piece.size()));
    });
    // A failed write leaves the save file in error, and commit then keeps
    // the old file.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

namespace {
// Far more than a million cards take; a larger file is not one of ours, and
// reading it whole could take all the memory there is.
constexpr qint64 largestCsvFile = qint64{1} << 30;
} // namespace

ReadCsvFile readCsvFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {{}, QStringLiteral("ファイルが見つからないか、通常のファイルではありません")};
    if (info.size() > largestCsvFile)
        return {{}, QStringLiteral("1 GB を超えるファイルは読み込めません")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return {std::move(bytes), std::nullopt};
}
