#include "ui/exports/CsvReadingProgress.h"

#include "ui/common/WorkProgress.h"

#include <QObject>

std::optional<CardsFromCsv>
readCardsShowingProgress(CsvInput& input, std::optional<CsvEncoding> encoding, QWidget* parent) {
    WorkProgress progress(parent, QObject::tr("CSV から読み込む"),
                          QObject::tr("CSV ファイルを読んでいます…"));
    CardsFromCsv read = readCardsFromCsv(input, {encoding, progress.steps()});
    if (read.stopped)
        return std::nullopt;
    return read;
}
