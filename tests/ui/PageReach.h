#pragma once

#include <QList>

class QWidget;

// Brings forward the page, and the inner page, that hold the widget, as a
// user does by clicking their tabs.
void bringPageForward(QWidget* widget);

// The window's pages, each inner page of the settings too.
QList<QWidget*> everyPage(const QWidget& window);
