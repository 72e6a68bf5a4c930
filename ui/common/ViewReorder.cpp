/*
 * Runs the caller's reorder over a copy of the view on a worker, then maps the copy back onto the
 * view's positions.
 */
#include "ui/common/ViewReorder.h"

#include "core/ListTool.h"

#include <QObject>

std::optional<ViewOrder>
reorderShowingProgress(QWidget* over, const CardList& view, const QString& doing,
                       const std::function<void(CardList&, WorkerSteps&)>& reorder) {
    CardList reordered = view;
    const std::uint64_t revision = view.revision();
    ViewOrder order;
    WorkProgress progress(over, QObject::tr("並べ替え"), doing);
    const bool done = runOnWorker(progress, [&](WorkerSteps& steps) {
        reorder(reordered, steps);
        order = {positionsIn(view, reordered), reordered.count()};
    });
    // A changed revision means the positions would index a view that is no longer the one they
    // were taken from.
    if (!done || view.revision() != revision)
        return std::nullopt;
    return order;
}
