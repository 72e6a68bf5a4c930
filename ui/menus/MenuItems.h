#pragma once

class QAction;
class QMenu;
class QString;

// A command of a menu, disabled until its menu wires it.
QAction* menuItem(QMenu* menu, const QString& caption, bool enabled = false);
