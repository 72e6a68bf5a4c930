/*
 * Builds the window's fixed-pixel panels, labels and tight layouts. Controls are placed with
 * setGeometry, labels are measured and set beside them, holdPlacedControls turns those placements
 * into a minimum size, and roomBeyondDesign reads the spare room from the window's designed size.
 * Labels that name a control go through nameFromLabel, so that both the buddy and the accessible
 * name point at the control.
 */
#include "ui/common/LayoutHelpers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVariant>

namespace {
// The buddy gives most controls their accessible name; a combo box would
// otherwise be named by its current text, so the name is also set outright.
void nameFromLabel(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(label->text());
}
} // namespace

QFrame* makePanel(QWidget* parent, Bevel bevel) {
    auto* panel = new QFrame(parent);
    switch (bevel) {
    case Bevel::Raised:
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Lowered:
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Bevel::None:
        panel->setFrameStyle(QFrame::NoFrame);
        break;
    }
    return panel;
}

QLabel* labelLeftOf(QWidget* control, const QString& text, int gap) {
    // The label shares the control's parent, so both geometries are in the same coordinates.
    auto* label = new QLabel(text, control->parentWidget());
    label->adjustSize();
    const QRect at = control->geometry();
    const int width = label->sizeHint().width();
    // The label's right edge ends gap pixels before the control, and the label takes the control's
    // row height; for example, a control at x 100 with a 40-pixel label and a gap of 8 puts the
    // label at x 52.
    label->setGeometry(at.left() - gap - width, at.top(), width, at.height());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameFromLabel(label, control);
    return label;
}

QLabel* labelAt(QWidget* parent, const QString& text, int x, int y, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    if (buddy)
        nameFromLabel(label, buddy);
    return label;
}

QComboBox* makeChoiceBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // NoInsert keeps typed text out of the list, and with no completer, typing does not fill in
    // entries from the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    return box;
}

QVBoxLayout* tightColumn(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout* tightRow() {
    // The row has no parent widget, so it must be added to another layout, which then owns it.
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    return layout;
}

QFrame* addFixedPanel(QBoxLayout* layout, QWidget* parent, Bevel bevel, int thickness) {
    QFrame* panel = makePanel(parent, bevel);
    const bool column = layout->direction() == QBoxLayout::TopToBottom ||
                        layout->direction() == QBoxLayout::BottomToTop;
    if (column)
        panel->setFixedHeight(thickness);
    else
        panel->setFixedWidth(thickness);
    layout->addWidget(panel);
    return panel;
}

void holdPlacedControls(QWidget* panel) {
    // A null QRect unites to the other rectangle, so the first child's geometry starts the bound;
    // with no children, right() and bottom() stay -1 and the room is only the margins.
    QRect controls;
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls |= control->geometry();
    const QMargins frame = panel->contentsMargins();
    // right() and bottom() are inclusive, hence the +1: a child spanning x 10 to 59 with a right
    // margin of 2 asks for a width of 62.
    const QSize room(controls.right() + 1 + frame.right(), controls.bottom() + 1 + frame.bottom());
    // The minimum only grows and never passes the maximum, so a panel fixed by addFixedPanel keeps
    // its thickness.
    panel->setMinimumSize(room.expandedTo(panel->minimumSize()).boundedTo(panel->maximumSize()));
}

QSize roomBeyondDesign(const QWidget* widget) {
    const QWidget* window = widget->window();
    const QVariant designed = window->property(designedSizeProperty);
    const QSize base = designed.isValid() ? designed.toSize() : window->minimumSize();
    // For example, a window of 800×600 over a design of 640×700 gives 160×0.
    return (window->size() - base).expandedTo(QSize(0, 0));
}

QScrollArea* scrolledWhenCramped(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The content's controls take the focus; the area scrolls to each in turn.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    return area;
}
