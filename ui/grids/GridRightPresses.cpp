/*
 * Watches the grid's body viewport and its heading row's viewport, since an item view's mouse
 * events arrive at those viewports rather than at the view itself. A right press or double click
 * on either is swallowed and handed on with its point mapped to the grid.
 */
#include "ui/grids/GridRightPresses.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

GridRightPresses::GridRightPresses(QTableView* grid, Handler handler)
    : QObject(grid), grid_(grid), handler_(std::move(handler)) {
    for (QWidget* area : {grid->viewport(), grid->horizontalHeader()->viewport()}) {
        area->installEventFilter(this);
        // PreventContextMenu on the viewports, the grid and the header stops context menu events
        // from reaching these widgets or their parents, so the handler is the one menu path from
        // the mouse.
        area->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    grid->setContextMenuPolicy(Qt::PreventContextMenu);
    grid->horizontalHeader()->setContextMenuPolicy(Qt::PreventContextMenu);
}

bool GridRightPresses::eventFilter(QObject* watched, QEvent* event) {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press)
        return false;
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    if (mouse.button() != Qt::RightButton)
        return false;
    // The position is in the watched viewport's coordinates; mapping to the grid puts presses on
    // the headings and on the body in one space.
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(grid_, mouse.position().toPoint());
    handler_(grid_, mouse, at);
    // Only presses are swallowed; the matching release is not filtered.
    return true;
}
