#include "ui/mainwindow/VardelMain.h"

#include "ui/common/ClipboardText.h"
#include "ui/menus/EditShortcuts.h"
#include "ui/menus/MenuItems.h"
#include "ui/settingspage/CategoryGridRows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableView>

namespace {
constexpr int copyMode = 0;
constexpr int pasteMode = 1;
constexpr int cutMode = 2;
} // namespace

void TForm1::buildEditMenu() {
    Edit1 = menuBar()->addMenu(tr("編集(&E)"));
    mnuCut = menuItem(Edit1, tr("切り取り(&T)"));
    mnuCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy = menuItem(Edit1, tr("コピー(&C)"));
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste = menuItem(Edit1, tr("貼り付け(&P)"));
    mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    connect(Edit1, &QMenu::aboutToShow, this, &TForm1::Edit1Click);
    connect(mnuCut, &QAction::triggered, this, &TForm1::mnuCutClick);
    connect(mnuCopy, &QAction::triggered, this, &TForm1::mnuCopyClick);
    connect(mnuPaste, &QAction::triggered, this, &TForm1::mnuPasteClick);
    new EditShortcuts(this, {mnuCut, mnuCopy, mnuPaste}, [this](QAction* item) {
        Edit1Click();
        if (item->isEnabled())
            item->trigger();
    });
}

// On the card's picture the paste takes a picture, and nothing is cut or
// copied there.
void TForm1::Edit1Click() {
    QWidget* focused = focusWidget();
    mnuPaste->setEnabled(focused == Panel3 ? canPasteCardPicture() : clipboardHoldsText());
    bool mayTake = false;
    if (focused == Memo1)
        mayTake = Memo1->textCursor().hasSelection();
    else if (QLineEdit* box = focusedEditBox())
        mayTake = box->hasSelectedText();
    else
        mayTake = focused == gridMainCateg || focused == gridExpCateg;
    mnuCut->setEnabled(mayTake);
    mnuCopy->setEnabled(mayTake);
}

void TForm1::mnuCutClick() {
    editFocusedControl(cutMode);
}

void TForm1::mnuCopyClick() {
    editFocusedControl(copyMode);
}

void TForm1::mnuPasteClick() {
    editFocusedControl(pasteMode);
}

namespace {

template <typename Box> void editBox(Box* box, int mode) {
    if (mode == cutMode)
        box->cut();
    else if (mode == copyMode)
        box->copy();
    else
        box->paste();
}

} // namespace

// A category grid takes part only while it has the focus itself; its cell
// editor, like every control other than the memo and the six boxes, does not.
void TForm1::editFocusedControl(int mode) {
    QWidget* focused = focusWidget();
    if (focused == Memo1)
        editBox(Memo1, mode);
    else if (focused == gridMainCateg || focused == gridExpCateg)
        cellClipboard(static_cast<QTableView*>(focused), mode);
    else if (QLineEdit* box = focusedEditBox())
        editBox(box, mode);
    else if (focused == Panel3 && mode == pasteMode)
        pasteCardPicture();
}

QLineEdit* TForm1::focusedEditBox() const {
    const QWidget* focused = focusWidget();
    for (QLineEdit* box : {editName, editNumber, editID, editObtainDate, editPrice, editCleaning})
        if (focused == box)
            return box;
    return nullptr;
}
