#include "ui/mainwindow/VardelMain.h"

#include "ui/menus/MenuItems.h"
#include "ui/menus/WindowShortcuts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void TForm1::buildCardMenu() {
    Card1 = menuBar()->addMenu(tr("カード(&C)"));
    mnuAddNew = menuItem(Card1, tr("新規データ(&N)"), true);
    mnuAddNew->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    Card1->addSeparator();
    mnuDeleteCard = menuItem(Card1, tr("カードを削除(&D)"));
    mnuDeleteCard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    connect(Card1, &QMenu::aboutToShow, this, &TForm1::Card1Click);
    connect(mnuAddNew, &QAction::triggered, this, &TForm1::mnuAddNewClick);
    connect(mnuDeleteCard, &QAction::triggered, this, &TForm1::mnuDeleteCardClick);
    // The text boxes would take Ctrl+Delete for deleting a word; on the card
    // page with a card shown it deletes the card, after both questions.
    new WindowShortcuts(
        this, {mnuDeleteCard}, [](QAction* item) { item->trigger(); },
        [this](QAction* item) {
            Card1Click();
            return item->isEnabled();
        });
}

// Only the card shown on the card page can be deleted, as with its button.
void TForm1::Card1Click() {
    const CardList& view = state_.dispList;
    const int at = state_.currentIndex;
    mnuDeleteCard->setEnabled(cardPageActive() && shownCard_ && at >= 0 && at < view.count() &&
                              view.item(at) == shownCard_);
}

// From another page the new card is shown on the card page, once the page
// left lets the user go.
void TForm1::mnuAddNewClick() {
    if (turnToPage(TabInput))
        btnAddNewClick();
}

// The menu asks both questions, as a click on the button without Ctrl does.
void TForm1::mnuDeleteCardClick() {
    Card1Click();
    if (mnuDeleteCard->isEnabled())
        SpeedButton1MouseUp(Qt::LeftButton, Qt::NoModifier);
}
