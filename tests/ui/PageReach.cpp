#include "tests/ui/PageReach.h"

#include <QTabWidget>

// A page of a tab widget stands inside the tab widget's stack of pages.
void bringPageForward(QWidget* widget) {
    for (QWidget* page = widget; page; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}
