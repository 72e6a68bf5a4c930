/*
 * Connects the search page's controls to the window's handlers: the two condition buttons, the
 * quick-search box by way of a timer, the result grid's current cell, its chosen row and its
 * heading sort requests. A heading sort works on a copy of the view while progress is shown,
 * applies the new order as a command, and then marks the heading with the view's new revision.
 * After that it rebuilds the list and puts the current cell back on the card that was chosen.
 */
#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"

#include "core/ListSort.h"
#include "ui/common/ViewReorder.h"
#include "ui/platform/InputGuard.h"
#include "ui/searchpage/ResultListModel.h"
#include "ui/searchpage/ResultListView.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

void TForm1::connectSearchPage() {
    connect(btnDispAll, &QPushButton::clicked, this, &TForm1::btnDispAllClick);
    connect(btnPickUp, &QPushButton::clicked, this, &TForm1::btnPickUpClick);
    // Each edit restarts the single-shot timer, so quickSearchChange runs only once the typing
    // pauses.
    connect(quickSearchBox_, &QLineEdit::textEdited, quickSearchTimer_,
            qOverload<>(&QTimer::start));
    connect(quickSearchTimer_, &QTimer::timeout, this, &TForm1::quickSearchChange);
    connect(gridList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Rows go over one-based because gridListSelectCell subtracts one; an invalid
                // current index changes nothing.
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
                // The chosen card is held by reference, not by row, because the sort moves it.
                const CardRef chosen = chosenOnView ? view.item(state_.currentIndex) : nullptr;
                // The number column never asks for a sort, so each field column maps to
                // resultListFields at one below its own index.
                const CardField& field = *resultListFields[static_cast<std::size_t>(column - 1)];
                const ListSortKey key = listSortKeyFor(field, state_.mainTable, state_.expTable);
                auto reordered = reorderShowingProgress(
                    this, view, tr("一覧を並べ替えています…"),
                    [&](CardList& copy, WorkerSteps& steps) {
                        sortViewBy(copy, key, order == Qt::DescendingOrder, steps.steps());
                    });
                // With no reordered result, the view, its mark and the selection stay as they
                // were.
                if (!reordered)
                    return;
                perform(reorderViewCommand(std::move(reordered->positions), reordered->kept));
                // The mark carries the revision the reorder produced, so the followView in
                // showResultList keeps it until the view next changes.
                resultListView->showSortMark(column, order, view.revision());
                showResultList();
                if (!chosen)
                    return;
                // The chosen card's new row becomes current, and the grid's current cell moves
                // there in the sorted column.
                state_.currentIndex = view.indexOf(chosen);
                resultListView->selectionModel()->setCurrentIndex(
                    resultList_->index(state_.currentIndex, column),
                    QItemSelectionModel::ClearAndSelect);
                resultListView->scrollTo(resultListView->currentIndex());
            });
    connectGallery();
    // Each condition box refuses text longer than a stored record can hold.
    for (QComboBox* box :
         {cmbCond0, cmbCond1, cmbCond2, cmbCond3, cmbCond4, cmbCond5, cmbCond6, cmbCond7, cmbCond8})
        guardInput(box, textRecordLimit);
}
