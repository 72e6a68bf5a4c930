/*
 * Builds the whole menu bar in one pass: File, Edit, Maintenance with its Reorder submenu, and
 * Help. Every action is stored in TForm1's members.
 */
#include "VardelMain.h"

#include <QMenuBar>

namespace {

// Items start disabled unless enabled is passed as true.
QAction* item(QMenu* menu, const QString& caption, bool enabled = false) {
    QAction* action = menu->addAction(caption);
    action->setEnabled(enabled);
    return action;
}

} // namespace

void TForm1::buildMenus() {
    QMenuBar* bar = menuBar();

    File1 = bar->addMenu(tr("ファイル(&F)"));
    New1 = item(File1, tr("新規作成(&N)"));
    Open1 = item(File1, tr("開く(&O)..."));
    Save1 = item(File1, tr("上書き保存(&S)"));
    SaveAs1 = item(File1, tr("名前をつけて保存(&A)..."));
    File1->addSeparator();
    // Exit is the only item enabled and connected here.
    Exit1 = item(File1, tr("終了(&X)"), true);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

    Edit1 = bar->addMenu(tr("編集(&E)"));
    mnuCut = item(Edit1, tr("切り取り(&T)"));
    // Shortcuts are set even though these items start disabled.
    mnuCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy = item(Edit1, tr("コピー(&C)"));
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste = item(Edit1, tr("貼り付け(&P)"));
    mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    Maintain = bar->addMenu(tr("メンテナンス(&M)"));
    RefreshNumber = item(Maintain, tr("通し番号をリフレッシュ"));
    RefreshID = item(Maintain, tr("識別番号をリフレッシュ"));
    Maintain->addSeparator();
    Reorder = Maintain->addMenu(tr("並べ替え"));
    submenuSortKind = item(Reorder, tr("種別"));
    submenuSortSeason = item(Reorder, tr("季節"));
    submenuRank = item(Reorder, tr("ランク"));
    submenuSortPlace = item(Reorder, tr("保管場所"));
    submenuSortBrand = item(Reorder, tr("ブランド"));

    Help1 = bar->addMenu(tr("ヘルプ(&H)"));
    Contents1 = item(Help1, tr("目次(&C)"));
    About1 = item(Help1, tr("バージョン情報(&A)..."));
}
