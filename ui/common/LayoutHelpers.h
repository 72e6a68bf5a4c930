#pragma once

#include <QSize>
#include <QString>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

// Small helpers for the window's fixed-pixel panels.

// Puts a child at x, y with the given size inside its parent.
template <typename Widget> Widget* placed(Widget* widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    return widget;
}

// A panel with a raised bevel (or lowered, or none).
enum class Bevel { Raised, Lowered, None };
QFrame* makePanel(QWidget* parent, Bevel bevel);

// Layouts that pack their widgets edge to edge, as the window's panels do.
QVBoxLayout* tightColumn(QWidget* owner = nullptr);
QHBoxLayout* tightRow();

// A panel added to a layout with a fixed thickness across it: its height in
// a column, its width in a row.
QFrame* addFixedPanel(QBoxLayout* layout, QWidget* parent, Bevel bevel, int thickness);

// A panel whose controls stand at fixed places asks for room for all of
// them, as far as its fixed thickness lets it.
void holdPlacedControls(QWidget* panel);

// How much larger than its designed size the window holding the widget is
// now, never less than nothing. The window's designed size is the QSize in
// its property designedSizeProperty, or else its minimum size.
QSize roomBeyondDesign(const QWidget* widget);
inline constexpr char designedSizeProperty[] = "designedSize";

// A frameless scroll area that stretches the content over its whole view and
// shows scroll bars only where the content cannot have the room it asks for.
QScrollArea* scrolledWhenCramped(QWidget* content);

// A label whose text ends `gap` pixels before its control and names it for
// assistive technology.
QLabel* labelLeftOf(QWidget* control, const QString& text, int gap = 8);

// A label at a point, naming a control when one is given.
QLabel* labelAt(QWidget* parent, const QString& text, int x, int y, QWidget* buddy);

// A drop-down combo box whose text may also be typed freely; typing adds
// nothing to its list.
QComboBox* makeChoiceBox(QWidget* parent);
