#include "VardelMain.h"

#include "Cp932.h"
#include "MsgTool.h"
#include "ResultListModel.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

void TForm1::dispListGrid() {
    const int n = state_.dispList.count();
    if (n == 0) {
        msgNoData();
        return;
    }
    QItemSelectionModel* selection = gridList->selectionModel();
    const QModelIndex selected = selection->currentIndex();
    resultList_->rebuild(state_.dispList);
    pnlSearchCount->setText(QString::number(n));
    // A grid that loses its selected row selects its new last row instead.
    if (selected.isValid() && selected.row() >= n) {
        const QModelIndex last = resultList_->index(n - 1, selected.column());
        selection->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect);
        gridListSelectCell(last.column(), n);
    }
}

std::array<QComboBox*, selectorCount> TForm1::conditionBoxesBySelector() const {
    return {cmbCond0, cmbCond1, cmbCond2, cmbCond3, cmbCond4, cmbCond5, cmbCond6, cmbCond7};
}

void TForm1::btnDispAllClick() {
    for (QComboBox* box : conditionBoxesBySelector())
        box->setEditText(QString());
    state_.showAll();
    dispListGrid();
}

void TForm1::btnPickUpClick() {
    Catalogue::SelectorConditions conditions;
    const auto boxes = conditionBoxesBySelector();
    for (std::size_t selector = 0; selector < conditions.size(); ++selector)
        conditions[selector] = toCp932DroppingUnencodable(boxes[selector]->currentText());
    state_.pickUp(conditions);
    dispListGrid();
    const QSignalBlocker blocker(cmbDisplay);
    cmbDisplay->setCurrentIndex(1);
    displayEntry_ = 1;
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
