#include "ui/common/WorkOnWorker.h"

#include <chrono>
#include <future>

namespace {

// How often the box is brought up to date, and the window's events served.
constexpr std::chrono::milliseconds servedEvery{20};

std::function<void()>& heldBy() {
    static std::function<void()> hold;
    return hold;
}

} // namespace

bool runOnWorker(WorkProgress& progress, const std::function<void(WorkerSteps&)>& work) {
    WorkerSteps steps;
    std::future<void> working = std::async(std::launch::async, [&, hold = heldBy()] {
        if (hold)
            hold();
        work(steps);
    });
    progress.reached(0, 1);
    while (working.wait_for(servedEvery) != std::future_status::ready) {
        // A cancelled box is gone, and the window answers again; no event is
        // served from here on, lest it change what the worker still reads.
        if (!progress.reached(steps.done_ + 1, steps.all_ + 1)) {
            steps.stop_ = true;
            break;
        }
    }
    working.get();
    return !steps.stop_;
}

void holdWorkersWith(std::function<void()> hold) {
    heldBy() = std::move(hold);
}
