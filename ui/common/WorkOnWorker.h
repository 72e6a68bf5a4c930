#pragma once

#include "ui/common/WorkProgress.h"

#include <atomic>
#include <cstddef>
#include <functional>

// What work running on a worker thread tells the window, and hears from it.
class WorkerSteps {
public:
    // This many of all the work's steps are done.
    void reached(std::size_t done, std::size_t all) {
        all_ = all;
        done_ = done;
    }
    // The user cancelled: work able to stop returns now, its result dropped.
    bool stopAsked() const { return stop_; }

    // reached() and stopAsked() as the step callback that workers take.
    std::function<bool(std::size_t, std::size_t)> steps() {
        return [this](std::size_t done, std::size_t all) {
            reached(done, all);
            return !stopAsked();
        };
    }

private:
    friend bool runOnWorker(WorkProgress& progress, const std::function<void(WorkerSteps&)>& work);
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> all_{1};
    std::atomic<bool> stop_{false};
};

// Runs work on a worker thread while the window is painted and, once the work
// takes a moment, the progress box stands over it; being window-modal, it
// keeps the catalogue from changing while the worker reads it. False when the
// user cancelled, once the work has returned. What the work throws comes out
// here. The bar's first step is the work's start, so that work whose first
// steps take a while shows its box all the same.
bool runOnWorker(WorkProgress& progress, const std::function<void(WorkerSteps&)>& work);

// For tests: what the worker does before the work, so that a test can keep
// work under way for as long as it needs; empty for nothing.
void holdWorkersWith(std::function<void()> hold);
