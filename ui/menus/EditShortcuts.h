#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

// The shortcuts of the Edit menu's items belong to the window on every page:
// their keys never reach the focused control, not even a line edit or a cell
// editor that would otherwise claim them first, and what they run is decided
// by the window, not by the items' enabled state at the moment of the press.
class EditShortcuts : public QObject {
public:
    using Runner = std::function<void(QAction* item)>;

    // Watches the whole application, since the focused control gets each key
    // before the window does.
    EditShortcuts(QWidget* window, QList<QAction*> items, Runner run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* itemFor(const QKeyEvent& key) const;

    QWidget* window_;
    QList<QAction*> items_;
    Runner run_;
};
