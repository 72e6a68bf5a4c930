#include "ui/mainwindow/VardelMain.h"

#include "core/ListSort.h"
#include "ui/common/WorkOnWorker.h"
#include "ui/platform/InputGuard.h"
#include "ui/searchpage/ResultListModel.h"
#include "ui/searchpage/ResultListView.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

// A large view sorts on a worker thread, over a copy, while the progress box
// shows; a cancelled sort leaves the view as it was. So does a sort whose view
// changed meanwhile, which a quick search typed just before may do.
bool sortShowingProgress(QWidget* over, CardList& view, const ListSortKey& key, bool descending) {
    CardList sorted = view;
    const std::uint64_t revision = view.revision();
    WorkProgress progress(over, QObject::tr("並べ替え"), QObject::tr("一覧を並べ替えています…"));
    const bool done = runOnWorker(
        progress, [&](WorkerSteps& steps) { sortViewBy(sorted, key, descending, steps.steps()); });
    if (!done || view.revision() != revision)
        return false;
    view.assign(sorted.release());
    return true;
}

} // namespace

void TForm1::connectSearchPage() {
    connect(btnDispAll, &QPushButton::clicked, this, &TForm1::btnDispAllClick);
    connect(btnPickUp, &QPushButton::clicked, this, &TForm1::btnPickUpClick);
    connect(quickSearchBox_, &QLineEdit::textEdited, quickSearchTimer_,
            qOverload<>(&QTimer::start));
    connect(quickSearchTimer_, &QTimer::timeout, this, &TForm1::quickSearchChange);
    connect(gridList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    gridListSelectCell(current.column(), current.row() + 1);
            });
    auto* resultListView = qobject_cast<ResultListView*>(gridList);
    connect(resultListView, &ResultListView::rowChosen, this,
            [this](int row) { gridListChooseRow(row + 1); });
    // Like 並べ替え, a heading orders only the cards on view, which the card
    // page pages through; the card chosen stays chosen, on its new row.
    connect(resultListView, &ResultListView::sortRequested, this,
            [this, resultListView](int column, Qt::SortOrder order) {
                CardList& view = state_.dispList;
                if (view.empty())
                    return;
                const bool chosenOnView =
                    state_.currentIndex >= 0 && state_.currentIndex < view.count();
                const CardRef chosen = chosenOnView ? view.item(state_.currentIndex) : nullptr;
                const CardField& field = *resultListFields[static_cast<std::size_t>(column - 1)];
                if (!sortShowingProgress(this, view,
                                         listSortKeyFor(field, state_.mainTable, state_.expTable),
                                         order == Qt::DescendingOrder))
                    return;
                resultListView->showSortMark(column, order, view.revision());
                showResultList();
                if (!chosen)
                    return;
                state_.currentIndex = view.indexOf(chosen);
                resultListView->selectionModel()->setCurrentIndex(
                    resultList_->index(state_.currentIndex, column),
                    QItemSelectionModel::ClearAndSelect);
                resultListView->scrollTo(resultListView->currentIndex());
            });
    for (QComboBox* box :
         {cmbCond0, cmbCond1, cmbCond2, cmbCond3, cmbCond4, cmbCond5, cmbCond6, cmbCond7, cmbCond8})
        guardInput(box, textRecordLimit);
}
