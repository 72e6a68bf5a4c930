#include "ui/mainwindow/VardelMain.h"

#include "ui/common/ClipboardText.h"
#include "ui/menus/CommandNames.h"
#include "ui/menus/FocusedText.h"
#include "ui/menus/MenuItems.h"
#include "ui/menus/WindowShortcuts.h"
#include "ui/settingspage/CategoryGridRows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextDocument>

namespace {
constexpr int copyMode = 0;
constexpr int pasteMode = 1;
constexpr int cutMode = 2;
} // namespace

void TForm1::buildEditMenu() {
    Edit1 = menuBar()->addMenu(tr("編集(&E)"));
    mnuUndo = menuItem(Edit1, undoItemText(std::nullopt));
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo = menuItem(Edit1, redoItemText(std::nullopt));
    mnuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Edit1->addSeparator();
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
    new WindowShortcuts(this, {mnuCut, mnuCopy, mnuPaste}, [this](QAction* item) {
        Edit1Click();
        if (item->isEnabled())
            item->trigger();
    });
    connect(mnuUndo, &QAction::triggered, this, &TForm1::mnuUndoClick);
    connect(mnuRedo, &QAction::triggered, this, &TForm1::mnuRedoClick);
    // A text box takes back its own typing first, as edit boxes do; once it
    // has nothing left to take back, the keys take back the catalogue's changes.
    new WindowShortcuts(
        this, {mnuUndo, mnuRedo}, [](QAction* item) { item->trigger(); },
        [this](QAction* item) {
            const bool undo = item == mnuUndo;
            QWidget* focused = focusWidget();
            if (const QLineEdit* line = textLineOf(focused))
                return !(undo ? line->isUndoAvailable() : line->isRedoAvailable());
            if (focused == Memo1)
                return !(undo ? Memo1->document()->isUndoAvailable()
                              : Memo1->document()->isRedoAvailable());
            return true;
        });
}

// On the card's picture the paste takes a picture, and nothing is cut or
// copied there. A text that cannot change takes neither a cut nor a paste.
void TForm1::Edit1Click() {
    QWidget* focused = focusWidget();
    const QLineEdit* line = textLineOf(focused);
    if (focused == Panel3)
        mnuPaste->setEnabled(canPasteCardPicture());
    else
        mnuPaste->setEnabled(clipboardHoldsText() && !(line && line->isReadOnly()));
    bool mayCopy = false;
    if (focused == Memo1)
        mayCopy = Memo1->textCursor().hasSelection();
    else if (line)
        mayCopy = line->hasSelectedText();
    else
        mayCopy = focused == gridMainCateg || focused == gridExpCateg;
    mnuCopy->setEnabled(mayCopy);
    mnuCut->setEnabled(mayCopy && !(line && line->isReadOnly()));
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

// A line edit takes the clipboard's text only when Shift-JIS can hold all of
// it, as the memo does; a box of its own rules may refuse it still.
void editLine(QLineEdit* line, int mode) {
    if (line->isReadOnly() && mode != copyMode)
        return;
    if (mode == pasteMode && !clipboardBytes(line))
        return;
    editBox(line, mode);
}

} // namespace

// A category grid takes part while it has the focus itself; its cell editor
// is a line like any other.
void TForm1::editFocusedControl(int mode) {
    QWidget* focused = focusWidget();
    if (focused == Memo1)
        editBox(Memo1, mode);
    else if (focused == gridMainCateg || focused == gridExpCateg)
        cellClipboard(static_cast<QTableView*>(focused), mode);
    else if (QLineEdit* line = textLineOf(focused))
        editLine(line, mode);
    else if (focused == Panel3 && mode == pasteMode)
        pasteCardPicture();
}
