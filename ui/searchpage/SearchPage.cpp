#include "ui/mainwindow/VardelMain.h"

#include "ui/encoding/Cp932.h"
#include "ui/platform/MsgTool.h"
#include "ui/searchpage/GalleryModel.h"
#include "ui/searchpage/ResultListModel.h"
#include "ui/searchpage/ResultListView.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

// An empty view empties the list too: rows left from an earlier view would
// name cards that are no longer on view.
void TForm1::dispListGrid() {
    showResultList();
    if (state_.dispList.empty())
        msgNoData();
}

void TForm1::showResultList() {
    const int n = state_.dispList.count();
    QItemSelectionModel* selection = gridList->selectionModel();
    const QModelIndex selected = selection->currentIndex();
    resultList_->rebuild(state_.dispList);
    galleryModel_->rebuild(state_.dispList);
    qobject_cast<ResultListView*>(gridList)->followView(state_.dispList.revision());
    pnlSearchCount->setText(QString::number(n));
    // A grid that loses its selected row selects its new last row instead.
    if (selected.isValid() && selected.row() >= n && n > 0) {
        const QModelIndex last = resultList_->index(n - 1, selected.column());
        selection->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect);
        gridListSelectCell(last.column(), n);
    }
    galleryFollowsView();
}

std::array<QComboBox*, selectorCount> TForm1::conditionBoxesBySelector() const {
    return {cmbCond0, cmbCond1, cmbCond2, cmbCond3, cmbCond4,
            cmbCond5, cmbCond6, cmbCond7, cmbCond8};
}

void TForm1::btnDispAllClick() {
    for (QComboBox* box : conditionBoxesBySelector())
        box->setEditText(QString());
    endQuickSearch();
    state_.showAll();
    dispListGrid();
}

void TForm1::btnPickUpClick() {
    Catalogue::SelectorConditions conditions;
    const auto boxes = conditionBoxesBySelector();
    for (std::size_t selector = 0; selector < conditions.size(); ++selector)
        conditions[selector] = toCp932DroppingUnencodable(boxes[selector]->currentText());
    endQuickSearch();
    state_.pickUp(conditions);
    dispListGrid();
    const QSignalBlocker blocker(cmbDisplay);
    cmbDisplay->setCurrentIndex(1);
    displayEntry_ = 1;
}

// The words typed narrow the whole catalogue as the user types; a search that
// finds nothing shows an empty list rather than a box in the way of typing.
void TForm1::quickSearchChange() {
    const QString typed = quickSearchBox_->text();
    state_.quickSearch(toCp932DroppingUnencodable(typed));
    state_.currentIndex = 0;
    showResultList();
    const QSignalBlocker blocker(cmbDisplay);
    displayEntry_ = typed.trimmed().isEmpty() ? 0 : 1;
    cmbDisplay->setCurrentIndex(displayEntry_);
}

void TForm1::endQuickSearch() {
    quickSearchTimer_->stop();
    const QSignalBlocker blocker(quickSearchBox_);
    quickSearchBox_->clear();
}

void TForm1::gridListSelectCell(int, int row) {
    if (row >= 1)
        state_.currentIndex = row - 1;
}

// A double-click or Enter on a row does what picking the row and then turning
// to the card page does: the page change stores nothing and shows that card.
void TForm1::gridListChooseRow(int row) {
    gridListSelectCell(ResultListModel::numberColumn + 1, row);
    pgMain->setCurrentWidget(TabInput);
}
