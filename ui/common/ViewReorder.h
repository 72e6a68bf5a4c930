#pragma once

#include "core/CardList.h"
#include "ui/common/WorkOnWorker.h"

#include <QString>

#include <functional>

class QWidget;

// Reorders the view on a worker thread, over a copy, while the progress box
// titled 並べ替え tells what is done; the copy takes the view's place only
// when the reorder ran to its end and the view did not change meanwhile (a
// quick search typed just before may change it). False when the view was
// left as it was.
bool reorderShowingProgress(QWidget* over, CardList& view, const QString& doing,
                            const std::function<void(CardList&, WorkerSteps&)>& reorder);
