#include "VardelMain.h"

#include "MenuItems.h"

#include <QMenu>
#include <QMenuBar>

// Builds the Maintenance menu: two refresh items, a separator and a Reorder submenu of five sort
// items, all created disabled by menuItem's default.
void TForm1::buildMaintenanceMenu() {
    Maintain = menuBar()->addMenu(tr("メンテナンス(&M)"));
    RefreshNumber = menuItem(Maintain, tr("通し番号をリフレッシュ"));
    RefreshID = menuItem(Maintain, tr("識別番号をリフレッシュ"));
    Maintain->addSeparator();
    Reorder = Maintain->addMenu(tr("並べ替え"));
    submenuSortKind = menuItem(Reorder, tr("種別"));
    submenuSortSeason = menuItem(Reorder, tr("季節"));
    submenuRank = menuItem(Reorder, tr("ランク"));
    submenuSortPlace = menuItem(Reorder, tr("保管場所"));
    submenuSortBrand = menuItem(Reorder, tr("ブランド"));
}
