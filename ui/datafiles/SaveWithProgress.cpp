#include "ui/datafiles/SaveWithProgress.h"

#include "ui/common/WorkProgress.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <future>

namespace {

// How often the box is brought up to date, and the window's events served.
constexpr std::chrono::milliseconds servedEvery{20};

// The one save this program has under way; empty when none is.
std::shared_future<SaveReport>& underWay() {
    static std::shared_future<SaveReport> saving;
    return saving;
}

std::function<void()>& heldBy() {
    static std::function<void()> hold;
    return hold;
}

} // namespace

// The bar's first step is the save's start, so that a save whose first cards
// take a while shows its box all the same.
SaveReport saveWithProgress(QWidget* over, const std::string& path, const Catalogue& catalogue) {
    waitForSaveUnderWay();
    std::atomic<std::size_t> written{0};
    const std::shared_future<SaveReport> saving =
        std::async(std::launch::async, [&, hold = heldBy()] {
            if (hold)
                hold();
            return saveCatalogue(path, catalogue,
                                 [&written](std::size_t cards) { written = cards; });
        }).share();
    underWay() = saving;
    {
        WorkProgress progress(over, QObject::tr("データの保存"),
                              QObject::tr("データを保存しています…"),
                              WorkProgress::Cancel::notOffered);
        const auto all = static_cast<std::size_t>(catalogue.cardList.count());
        progress.reached(0, all + 1);
        while (saving.wait_for(servedEvery) != std::future_status::ready)
            progress.reached(written + 1, all + 1);
    }
    underWay() = {};
    return saving.get();
}

bool saveUnderWay() {
    return underWay().valid();
}

bool waitForSaveUnderWay() {
    const std::shared_future<SaveReport> saving = underWay();
    if (!saving.valid())
        return true;
    try {
        saving.get();
        return true;
    } catch (...) {
        return false;
    }
}

void holdSavesWith(std::function<void()> hold) {
    heldBy() = std::move(hold);
}
