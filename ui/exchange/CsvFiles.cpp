#include "ui/exchange/CsvFiles.h"

#include "ui/exchange/CardsAsCsv.h"
#include "ui/exchange/OwnerOnlySaveFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

std::optional<QString>
saveCardsAsCsv(const QString& path, const CardList& cards, CsvEncoding encoding,
               const std::function<bool(std::size_t done, std::size_t all)>& goOn) {
    QSaveFile file(path);
    if (const auto failed = openOwnerOnly(file))
        return failed;
    const bool whole = writeCardsAsCsv(
        cards, encoding, true,
        [&file](std::string_view piece) {
            file.write(piece.data(), static_cast<qint64>(piece.size()));
        },
        goOn);
    // The save file not committed goes, and the file keeps what it held.
    if (!whole)
        return std::nullopt;
    // A failed write leaves the save file in error, and commit then keeps
    // the old file.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

namespace {
// Far more than a million cards take; a larger file is not one of ours, and
// the cards read from it could take all the memory there is.
constexpr qint64 largestCsvFile = qint64{1} << 30;
constexpr qint64 chunkSize = qint64{1} << 20;
} // namespace

CsvFileInput::CsvFileInput(const QString& path) : file_(path) {
    const QFileInfo info(path);
    if (!info.isFile())
        error_ = QStringLiteral("ファイルが見つからないか、通常のファイルではありません");
    else if (info.size() > largestCsvFile)
        error_ = QStringLiteral("1 GB を超えるファイルは読み込めません");
    else if (!file_.open(QIODevice::ReadOnly))
        error_ = file_.errorString();
    else
        size_ = static_cast<std::size_t>(info.size());
}

std::string_view CsvFileInput::next() {
    if (error_ || handedOver_ >= size_)
        return {};
    chunk_.resize(std::min(chunkSize, static_cast<qint64>(size_ - handedOver_)));
    const qint64 read = file_.read(chunk_.data(), chunk_.size());
    if (read <= 0) {
        error_ = read < 0 ? file_.errorString()
                          : QStringLiteral("ファイルが読み込みの途中で短くなりました");
        return {};
    }
    handedOver_ += static_cast<std::size_t>(read);
    return std::string_view(chunk_.constData(), static_cast<std::size_t>(read));
}

void CsvFileInput::rewind() {
    if (!error_ && !file_.seek(0))
        error_ = file_.errorString();
    handedOver_ = 0;
}
