#include "VardelMain.h"

#include "MenuItems.h"

#include <QMenu>
#include <QMenuBar>

// Builds the Help menu with contents and about items.
void TForm1::buildHelpMenu() {
    Help1 = menuBar()->addMenu(tr("ヘルプ(&H)"));
    Contents1 = menuItem(Help1, tr("目次(&C)"));
    About1 = menuItem(Help1, tr("バージョン情報(&A)..."));
}
