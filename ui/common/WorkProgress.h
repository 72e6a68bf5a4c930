#pragma once

#include "ui/common/WaitCursor.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// The progress box of a command that may take long. The busy cursor shows at
// once; the box only once the work has gone on for a moment, so that quick
// work shows none. While it is up, the program's events are served at every
// step, so the window repaints and the box's button answers; being modal, it
// keeps every other command out meanwhile. Its キャンセル is for work that
// leaves everything as it was when stopped; work that must run to its end
// (a save) has a box with no button, that neither Esc nor closing takes away.
class WorkProgress {
public:
    enum class Cancel { offered, notOffered };

    WorkProgress(QWidget* over, const QString& title, const QString& doing,
                 Cancel cancel = Cancel::offered);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // The work has done this many of all its steps; false once the user
    // cancelled, after which the work is to stop and undo what it began.
    bool reached(std::size_t done, std::size_t all);
    bool cancelled() const;

    // reached() as the step callback that workers take.
    std::function<bool(std::size_t, std::size_t)> steps();

private:
    WaitCursor waiting_;
    std::unique_ptr<QProgressDialog> box_;
};

// How long work goes on before its box shows.
inline constexpr std::chrono::milliseconds progressUsualWait{500};

// For tests: a shorter wait, and a watcher that sees every box at each of its
// steps (it may cancel the box there); an empty watcher ends the watching.
void setProgressShownAfter(std::chrono::milliseconds wait);
using ProgressWatcher = std::function<void(QProgressDialog& box, std::size_t done)>;
void setProgressWatcher(ProgressWatcher watcher);
