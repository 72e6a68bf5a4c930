/*
 * Builds the Edit menu with cut, copy and paste items and their Ctrl shortcuts; no handler is
 * connected here.
 */
#include "VardelMain.h"

#include "MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void TForm1::buildEditMenu() {
    Edit1 = menuBar()->addMenu(tr("編集(&E)"));
    mnuCut = menuItem(Edit1, tr("切り取り(&T)"));
    mnuCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy = menuItem(Edit1, tr("コピー(&C)"));
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste = menuItem(Edit1, tr("貼り付け(&P)"));
    mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
}
