#pragma once

class QWidget;

// Brings forward the page, and the inner page, that hold the widget, as a
// user does by clicking their tabs.
void bringPageForward(QWidget* widget);
