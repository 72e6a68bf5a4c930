#include "ui/mainwindow/VardelMain.h"

#include "ui/menus/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

// Ctrl+1, 2 and 3 turn to a page as a click on its tab does, so leaving a
// page stores or asks exactly as it does then.
void TForm1::buildViewMenu() {
    View1 = menuBar()->addMenu(tr("表示(&V)"));
    mnuPageInput = menuItem(View1, tr("データ入力(&1)"), true);
    mnuPageDisply = menuItem(View1, tr("検索表示(&2)"), true);
    mnuPageSetting = menuItem(View1, tr("設定(&3)"), true);
    const std::pair<QAction*, QWidget*> items[] = {
        {mnuPageInput, TabInput}, {mnuPageDisply, TabDisply}, {mnuPageSetting, TabSetting}};
    int key = Qt::Key_1;
    for (const auto& [item, page] : items) {
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key++)));
        connect(item, &QAction::triggered, this, [this, page] { turnToPage(page); });
    }
}

bool TForm1::turnToPage(QWidget* page) {
    pgMain->setCurrentWidget(page);
    return pgMain->currentWidget() == page;
}
