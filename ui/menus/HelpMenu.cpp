#include "ui/mainwindow/VardelMain.h"

#include "ui/menus/MenuItems.h"
#include "ui/windows/About.h"
#include "ui/windows/HelpWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

void TForm1::buildHelpMenu() {
    Help1 = menuBar()->addMenu(tr("ヘルプ(&H)"));
    Contents1 = menuItem(Help1, tr("目次(&C)"), true);
    About1 = menuItem(Help1, tr("バージョン情報(&A)..."), true);
    connect(Contents1, &QAction::triggered, this, &TForm1::Contents1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
    // F1 opens the manual from anywhere in the window, as the menu does.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &TForm1::Contents1Click);
}

// The manual has one window for the whole run, kept when closed so that it
// opens again where the reader left it.
void TForm1::Contents1Click() {
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    helpWindow_->present();
}

void TForm1::About1Click() {
    TAboutBox box(this);
    box.exec();
}
