#include "ui/menus/WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

WindowShortcuts::WindowShortcuts(QWidget* window, QList<QAction*> items, Runner run, Claim claims)
    : QObject(window), window_(window), items_(std::move(items)), run_(std::move(run)),
      claims_(std::move(claims)) {
    qApp->installEventFilter(this);
}

// A control asks with ShortcutOverride whether it may take the key itself;
// accepting it keeps the key from the application's shortcuts, and the key
// press that follows is then used up here.
bool WindowShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    QAction* item = itemFor(*static_cast<QKeyEvent*>(event));
    if (!item || (claims_ && !claims_(item)))
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        run_(item);
    return true;
}

QAction* WindowShortcuts::itemFor(const QKeyEvent& key) const {
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QAction* item : items_)
        if (item->shortcuts().contains(pressed))
            return item;
    return nullptr;
}
