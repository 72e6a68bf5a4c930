#include "ui/exports/CsvReadingProgress.h"

#include <QProgressDialog>

#include <algorithm>

namespace {

constexpr int progressSteps = 1000;

std::chrono::milliseconds& shownAfter() {
    static std::chrono::milliseconds wait = csvProgressUsualWait;
    return wait;
}

} // namespace

std::optional<CardsFromCsv> readCardsShowingProgress(CsvInput& input, CsvReading how,
                                                     QWidget* parent) {
    QProgressDialog progress(QObject::tr("CSV ファイルを読んでいます…"), QObject::tr("キャンセル"),
                             0, progressSteps, parent);
    progress.setObjectName(QStringLiteral("csvProgress"));
    progress.setWindowTitle(QObject::tr("CSV から読み込む"));
    // Modal, so that the box serves the program's events while the reading
    // goes on and nothing else in the window can be started meanwhile.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(static_cast<int>(shownAfter().count()));
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    how.progress = [&progress](std::size_t done, std::size_t all) {
        const std::size_t step = done * progressSteps / std::max<std::size_t>(all, 1);
        progress.setValue(static_cast<int>(step));
        return !progress.wasCanceled();
    };
    CardsFromCsv read = readCardsFromCsv(input, how);
    if (read.stopped)
        return std::nullopt;
    return read;
}

void setCsvProgressShownAfter(std::chrono::milliseconds wait) {
    shownAfter() = wait;
}
