#include "VardelMain.h"

#include "MenuItems.h"

#include <QMenu>
#include <QMenuBar>

// Builds the File menu; only Exit is passed true, and only Exit is connected, to Exit1Click.
void TForm1::buildFileMenu() {
    File1 = menuBar()->addMenu(tr("ファイル(&F)"));
    New1 = menuItem(File1, tr("新規作成(&N)"));
    Open1 = menuItem(File1, tr("開く(&O)..."));
    Save1 = menuItem(File1, tr("上書き保存(&S)"));
    SaveAs1 = menuItem(File1, tr("名前をつけて保存(&A)..."));
    File1->addSeparator();
    Exit1 = menuItem(File1, tr("終了(&X)"), true);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
}
