#include "ui/mainwindow/VardelMain.h"

#include "ui/platform/InputGuard.h"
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
    connect(quickSearchBox_, &QLineEdit::textEdited, quickSearchTimer_,
            qOverload<>(&QTimer::start));
    connect(quickSearchTimer_, &QTimer::timeout, this, &TForm1::quickSearchChange);
    connect(gridList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    gridListSelectCell(current.column(), current.row() + 1);
            });
    connect(qobject_cast<ResultListView*>(gridList), &ResultListView::rowChosen, this,
            [this](int row) { gridListChooseRow(row + 1); });
    for (QComboBox* box :
         {cmbCond0, cmbCond1, cmbCond2, cmbCond3, cmbCond4, cmbCond5, cmbCond6, cmbCond7, cmbCond8})
        guardInput(box, textRecordLimit);
}
