#pragma once

#include "core/CardList.h"
#include "ui/common/WorkOnWorker.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The view's new order: each position's index in the view before, then the
// positions of the cards the reorder left off the view; kept of them stay.
struct ViewOrder {
    std::vector<std::int32_t> positions;
    std::int32_t kept = 0;
};

// Reorders the view on a worker thread, over a copy, while the progress box
// titled 並べ替え tells what is done. The new order comes back so that the
// view changes through a command that can be undone; nothing when the reorder
// did not run to its end or the view changed meanwhile (a quick search typed
// just before may change it).
std::optional<ViewOrder>
reorderShowingProgress(QWidget* over, const CardList& view, const QString& doing,
                       const std::function<void(CardList&, WorkerSteps&)>& reorder);
