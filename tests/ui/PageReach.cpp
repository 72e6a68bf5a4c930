/*
 * Lists the pages of the two named tab widgets, and brings a widget's page forward by walking up
 * its parents and making each enclosing tab widget show the page that holds it.
 */
#include "tests/ui/PageReach.h"

#include <QTabWidget>

// A page of a tab widget stands inside the tab widget's stack of pages.
void bringPageForward(QWidget* widget) {
    for (QWidget* page = widget; page; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        // A page sits in its tab widget's internal stack, so the tab widget is two levels up;
        // indexOf rejects any other widget that far down.
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}

QList<QWidget*> everyPage(const QWidget& window) {
    QList<QWidget*> found;
    for (const char* tabsName : {"pgMain", "pgSet"}) {
        const auto* tabs = window.findChild<QTabWidget*>(QLatin1String(tabsName));
        for (int index = 0; tabs && index < tabs->count(); ++index)
            found.push_back(tabs->widget(index));
    }
    return found;
}
