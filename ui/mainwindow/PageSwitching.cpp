#include "ui/mainwindow/VardelMain.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace {
constexpr int cardPage = 0;
constexpr int searchPage = 1;
constexpr int settingsPage = 2;
} // namespace

void TForm1::connectPageSwitching() {
    connect(pgMain, &QTabWidget::currentChanged, this, [this](int page) {
        if (switchingByProgram_)
            return;
        commitCellEdits();
        if (currentPage_ == settingsPage && !mayLeaveSettingsPage()) {
            selectPage(settingsPage);
            return;
        }
        pgMainChanging(currentPage_);
        currentPage_ = page;
        pgMainChange();
    });
    // Ctrl+Tab and Ctrl+Shift+Tab always turn the main pages, whatever has the
    // focus, the inner settings tabs included.
    const QKeySequence next(Qt::CTRL | Qt::Key_Tab);
    const QKeySequence previousKeys[] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                         QKeySequence(Qt::CTRL | Qt::Key_Backtab)};
    connect(new QShortcut(next, this), &QShortcut::activated, this, [this] { cyclePage(1); });
    for (const auto& keys : previousKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { cyclePage(-1); });
}

void TForm1::cyclePage(int step) {
    const int pages = pgMain->count();
    pgMain->setCurrentIndex((pgMain->currentIndex() + step + pages) % pages);
}

// A change of page made by the program runs no page handler.
void TForm1::selectPage(int index) {
    switchingByProgram_ = true;
    pgMain->setCurrentIndex(index);
    currentPage_ = index;
    switchingByProgram_ = false;
}

void TForm1::pgMainChanging(int leavingPage) {
    if (leavingPage == cardPage)
        copyDispToList();
}

// Entering the card page shows the chosen card; when a pick-up or a reorder
// left currentIndex beyond the view, the last card of the view; no card at
// all when the view is empty.
void TForm1::pgMainChange() {
    if (pgMain->currentIndex() == cardPage) {
        const int count = state_.dispList.count();
        int index = state_.currentIndex;
        if (index < 0 || index >= count)
            index = count - 1;
        if (count == 0)
            clearCardPage();
        else
            dispMain(index);
    } else if (pgMain->currentIndex() == searchPage) {
        dispListGrid();
    } else if (pgMain->currentIndex() == settingsPage) {
        enterSettingsPage();
    }
}
