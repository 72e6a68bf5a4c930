#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"
#include "core/Sorting.h"
#include "ui/common/ViewReorder.h"
#include "ui/menus/MenuItems.h"
#include "ui/platform/MessageRequest.h"
#include "ui/platform/MsgTool.h"
#include "ui/windows/StatisticsWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void TForm1::buildMaintenanceMenu() {
    Maintain = menuBar()->addMenu(tr("メンテナンス(&M)"));
    RefreshNumber = menuItem(Maintain, tr("通し番号をリフレッシュ"), true);
    RefreshID = menuItem(Maintain, tr("識別番号をリフレッシュ"), true);
    Maintain->addSeparator();
    Reorder = Maintain->addMenu(tr("並べ替え"));
    submenuSortKind = menuItem(Reorder, tr("種別"), true);
    submenuSortSeason = menuItem(Reorder, tr("季節"), true);
    submenuRank = menuItem(Reorder, tr("ランク"), true);
    submenuSortPlace = menuItem(Reorder, tr("保管場所"), true);
    submenuSortBrand = menuItem(Reorder, tr("ブランド"), true);
    submenuSortColor = menuItem(Reorder, tr("色、柄"), true);
    Maintain->addSeparator();
    Statistics1 = menuItem(Maintain, tr("集計(&S)..."), true);

    connect(Maintain, &QMenu::aboutToShow, this, &TForm1::MaintainClick);
    connect(RefreshNumber, &QAction::triggered, this, &TForm1::RefreshNumberClick);
    connect(RefreshID, &QAction::triggered, this, &TForm1::RefreshIDClick);
    connect(submenuSortKind, &QAction::triggered, this, &TForm1::submenuSortKindClick);
    connect(submenuSortSeason, &QAction::triggered, this, &TForm1::submenuSortSeasonClick);
    connect(submenuRank, &QAction::triggered, this, &TForm1::submenuRankClick);
    connect(submenuSortPlace, &QAction::triggered, this, &TForm1::submenuSortPlaceClick);
    connect(submenuSortBrand, &QAction::triggered, this, &TForm1::submenuSortBrandClick);
    connect(submenuSortColor, &QAction::triggered, this,
            [this] { reorderViewBy(selector::colour); });
    connect(Statistics1, &QAction::triggered, this, &TForm1::Statistics1Click);
}

// Renumbering makes the view the catalogue, so it is offered only while the
// view holds every card. The colour's order is that of the main table's last
// column, which a table read from a file may lack.
void TForm1::MaintainClick() {
    RefreshNumber->setEnabled(state_.canRenumberSerials());
    submenuSortColor->setEnabled(fieldOf(&TCard::Extra1)->choiceColumn <
                                 state_.mainTable.columnCount());
}

void TForm1::RefreshNumberClick() {
    // The view may have shrunk since the menu last opened; renumbering now
    // would drop the cards outside it.
    if (!state_.canRenumberSerials())
        return;
    if (msgReassign(tr("通し番号")) == mrCancel)
        return;
    beginMaintenance();
    perform(renumberSerialsCommand(state_));
    dispListGrid();
    showReworkedCard();
}

void TForm1::RefreshIDClick() {
    if (msgReassign(tr("識別番号")) == mrCancel)
        return;
    beginMaintenance();
    perform(reassignIDsCommand());
    showReworkedCard();
}

void TForm1::submenuSortKindClick() {
    reorderViewBy(selector::kind);
}

void TForm1::submenuSortSeasonClick() {
    reorderViewBy(selector::season);
}

void TForm1::submenuRankClick() {
    reorderViewBy(selector::rank);
}

void TForm1::submenuSortPlaceClick() {
    reorderViewBy(selector::storage);
}

void TForm1::submenuSortBrandClick() {
    reorderViewBy(selector::brand);
}

// The statistics count the cards as the user left them, edits in progress
// included. One window serves the whole run and is counted afresh each time.
void TForm1::Statistics1Click() {
    beginMaintenance();
    if (!statisticsWindow_)
        statisticsWindow_ = new StatisticsWindow(this);
    statisticsWindow_->showStatisticsOf(state_.dispList);
}

// The view takes the row order of the table column that offers the field's
// choices; a cancelled reorder leaves the view as it was.
void TForm1::reorderViewBy(int selector) {
    beginMaintenance();
    const CardField& field = *fieldsBySelector[static_cast<std::size_t>(selector)];
    const CategoryTable& table =
        field.choiceTable == ChoiceTable::main ? state_.mainTable : state_.expTable;
    auto order = reorderShowingProgress(this, state_.dispList, tr("カードを並べ替えています…"),
                                        [&](CardList& view, WorkerSteps&) {
                                            sortByKind(view, table, field.choiceColumn, selector);
                                        });
    if (!order)
        return;
    perform(reorderViewCommand(std::move(order->positions), order->kept));
    dispListGrid();
    showReworkedCard();
}

// The commands read the tables and the cards as the user left them: a cell
// still being edited and the card page's boxes are taken in first.
void TForm1::beginMaintenance() {
    commitCellEdits();
    storeBackIfCardPageActive();
}

// The card page's boxes must not keep values the command replaced in the
// cards, lest a later store-back write them back. The page shows the card it
// showed while that card is still on view, else the first card of the view.
void TForm1::showReworkedCard() {
    if (!cardPageActive())
        return;
    const CardList& view = state_.dispList;
    if (view.empty()) {
        clearCardPage();
        return;
    }
    const int shownAt = shownCard_ ? view.indexOf(shownCard_) : -1;
    dispMain(shownAt < 0 ? 0 : shownAt);
}
