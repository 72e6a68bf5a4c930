/*
 * Runs saveCatalogue on a worker thread under a progress box and keeps one shared future for the
 * whole process, which tells other callers whether the save under way wrote its file.
 * saveWithProgress waits for any earlier save and publishes a fresh future. It clears the future
 * on every exit, and saveUnderWay and waitForSaveUnderWay only read it.
 */
#include "ui/datafiles/SaveWithProgress.h"

#include "ui/common/WorkOnWorker.h"

#include <QObject>
#include <QScopeGuard>

#include <future>

namespace {

// Whether the one save this program has under way wrote its file; empty when
// no save is under way.
std::shared_future<bool>& underWay() {
    static std::shared_future<bool> written;
    return written;
}

} // namespace

SaveReport saveWithProgress(QWidget* over, const std::string& path, const Catalogue& catalogue) {
    waitForSaveUnderWay();
    std::promise<bool> written;
    underWay() = written.get_future().share();
    // The guard also runs when the save throws, so saveUnderWay turns false either way.
    const auto noneUnderWay = qScopeGuard([] { underWay() = {}; });
    SaveReport report;
    WorkProgress progress(over, QObject::tr("データの保存"), QObject::tr("データを保存しています…"),
                          WorkProgress::Cancel::notOffered);
    const auto all = static_cast<std::size_t>(catalogue.cardList.count());
    runOnWorker(progress, [&](WorkerSteps& steps) {
        try {
            report = saveCatalogue(path, catalogue,
                                   [&steps, all](std::size_t cards) { steps.reached(cards, all); });
            written.set_value(true);
        } catch (...) {
            // Setting false before the rethrow wakes any waiter, so none of them blocks on a
            // promise that is never kept.
            written.set_value(false);
            throw;
        }
    });
    return report;
}

bool saveUnderWay() {
    return underWay().valid();
}

bool waitForSaveUnderWay() {
    // A copy is taken so that get() still works if the guard resets the shared one meanwhile.
    const std::shared_future<bool> written = underWay();
    return !written.valid() || written.get();
}
