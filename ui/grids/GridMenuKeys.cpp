/*
 * An event filter on the grid, parented to it so it lives as long as the grid, that hands the two
 * menu keys to the handler and lets every other event through.
 */
#include "ui/grids/GridMenuKeys.h"

#include <QKeyEvent>
#include <QTableView>

GridMenuKeys::GridMenuKeys(QTableView* grid, Handler handler)
    : QObject(grid), grid_(grid), handler_(std::move(handler)) {
    grid->installEventFilter(this);
}

bool GridMenuKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so that only Shift or no modifier decides; any other held
    // modifier leaves the key to the grid.
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = key.key() == Qt::Key_Menu && held == Qt::NoModifier;
    const bool shiftF10 = key.key() == Qt::Key_F10 && held == Qt::ShiftModifier;
    if (!menuKey && !shiftF10)
        return false;
    handler_(grid_);
    // Returning true keeps the press from the grid.
    return true;
}
