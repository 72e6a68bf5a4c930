#pragma once

#include "ui/common/WorkOnWorker.h"
#include "ui/common/WorkProgress.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

// While it lives, every progress box shows at its first step and work on a
// worker thread waits to begin until the test lets it go (five seconds at
// most, so that a fault fails instead of hanging). Its end restores both and
// watches no box any more. A fixture holding one ends it in its TearDown,
// before the window's close saves: a watcher may still hold the test's
// locals.
class HeldWork {
public:
    HeldWork() {
        setProgressShownAfter(std::chrono::milliseconds(0));
        holdWorkersWith([this] {
            using namespace std::chrono_literals;
            for (auto waited = 0ms; !goes_ && waited < 5s; waited += 5ms)
                std::this_thread::sleep_for(5ms);
        });
    }
    ~HeldWork() { end(); }
    void end() {
        holdWorkersWith({});
        setProgressWatcher({});
        setProgressShownAfter(progressUsualWait);
    }
    HeldWork(const HeldWork&) = delete;
    HeldWork& operator=(const HeldWork&) = delete;

    void letGo() { goes_ = true; }
    bool goes() const { return goes_; }

    // What the user saw of the first box shown.
    struct SeenBox {
        QString title;
        QString text;
        bool offeredCancel = false;
    };

    // The first box shown is noted, its キャンセル pressed when asked for,
    // and the work let go.
    void answerFirstBox(bool cancel) {
        setProgressWatcher([this, cancel](QProgressDialog& box, std::size_t) {
            if (!box.isVisible() || goes_)
                return;
            auto* cancelButton = box.findChild<QPushButton*>();
            seen_ = {box.windowTitle(), box.labelText(),
                     cancelButton != nullptr && cancelButton->isVisible()};
            if (cancel && seen_.offeredCancel)
                cancelButton->click();
            letGo();
        });
    }
    const SeenBox& seen() const { return seen_; }

private:
    SeenBox seen_;
    std::atomic<bool> goes_{false};
};
