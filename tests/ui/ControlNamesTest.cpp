#include "tests/ui/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

using ControlNames = WindowFixture;

void expectNamed(const QMenu* menu) {
    EXPECT_FALSE(menu->objectName().isEmpty()) << menu->title().toStdString();
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (const QMenu* submenu = action->menu())
            expectNamed(submenu);
        else
            EXPECT_FALSE(action->objectName().isEmpty()) << action->text().toStdString();
    }
}

// Every menu and command of the menu bar is named, so that a test can find
// and trigger any of them.
TEST_F(ControlNames, EveryMenuAndCommandHasAName) {
    TForm1& form = open();
    const QList<QAction*> menus = form.menuBar()->actions();
    ASSERT_EQ(menus.size(), 6);
    for (const QAction* menu : menus)
        expectNamed(menu->menu());
}

} // namespace
