#pragma once

#include "ui/common/WorkOnWorker.h"
#include "ui/common/WorkProgress.h"

#include <atomic>
#include <chrono>
#include <thread>

// While it lives, every progress box shows at its first step and work on a
// worker thread waits to begin until the test lets it go (five seconds at
// most, so that a fault fails instead of hanging). Its end restores both and
// watches no box any more.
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
    ~HeldWork() {
        holdWorkersWith({});
        setProgressWatcher({});
        setProgressShownAfter(progressUsualWait);
    }
    HeldWork(const HeldWork&) = delete;
    HeldWork& operator=(const HeldWork&) = delete;

    void letGo() { goes_ = true; }
    bool goes() const { return goes_; }

private:
    std::atomic<bool> goes_{false};
};
