#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

// Shortcuts of menu items that belong to the window on every page: while
// claims says so, their keys never reach the focused control, not even a line
// edit or a cell editor that would otherwise take them first, and what they
// run is decided by the window, not by the items' enabled state at the moment
// of the press.
class WindowShortcuts : public QObject {
public:
    using Runner = std::function<void(QAction* item)>;
    using Claim = std::function<bool(QAction* item)>;

    // Watches the whole application, since the focused control gets each key
    // before the window does. Without claims, the keys are always the window's.
    WindowShortcuts(QWidget* window, QList<QAction*> items, Runner run, Claim claims = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* itemFor(const QKeyEvent& key) const;

    QWidget* window_;
    QList<QAction*> items_;
    Runner run_;
    Claim claims_;
};
