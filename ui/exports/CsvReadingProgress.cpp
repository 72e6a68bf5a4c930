/*
 * Wraps readCardsFromCsv in a progress box, giving the reading the box's steps as its progress,
 * and turns a stopped reading into nullopt.
 */
#include "ui/exports/CsvReadingProgress.h"

#include "ui/common/WorkProgress.h"

#include <QObject>

std::optional<CardsFromCsv> readCardsShowingProgress(CsvInput& input, CsvReading how,
                                                     QWidget* parent) {
    WorkProgress progress(parent, QObject::tr("CSV から読み込む"),
                          QObject::tr("CSV ファイルを読んでいます…"));
    // how is taken by value, so the caller's settings keep no link to a box that closes when this
    // function returns.
    how.progress = progress.steps();
    CardsFromCsv read = readCardsFromCsv(input, how);
    if (read.stopped)
        return std::nullopt;
    return read;
}
