#include "ui/common/ViewReorder.h"

#include <QObject>

bool reorderShowingProgress(QWidget* over, CardList& view, const QString& doing,
                            const std::function<void(CardList&, WorkerSteps&)>& reorder) {
    CardList reordered = view;
    const std::uint64_t revision = view.revision();
    WorkProgress progress(over, QObject::tr("並べ替え"), doing);
    const bool done = runOnWorker(progress, [&](WorkerSteps& steps) { reorder(reordered, steps); });
    if (!done || view.revision() != revision)
        return false;
    view.assign(reordered.release());
    return true;
}
