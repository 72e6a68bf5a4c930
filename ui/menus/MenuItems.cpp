/*
 * Appends a captioned action to the menu, enabled as asked.
 */
#include "ui/menus/MenuItems.h"

#include <QMenu>

QAction* menuItem(QMenu* menu, const QString& caption, bool enabled) {
    QAction* action = menu->addAction(caption);
    action->setEnabled(enabled);
    return action;
}
