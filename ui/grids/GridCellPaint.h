#pragma once

#include <QString>

class QPainter;
class QRect;
class QStyleOptionViewItem;
class QWidget;

// The program's grids paint every cell themselves, background first: headings
// and every cell of a grid the user cannot edit on the button face with a grey
// right and bottom edge, the cells of an editable grid white. Selected cells
// of an editable grid show the highlight while the grid itself has the focus
// (not while its cell editor has it). Headings are centred, other texts start
// three pixels in.

// One cell of a grid's body; fixed cells are painted as headings.
void paintGridCell(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                   bool fixed);

// One heading of a grid's heading row, painted on the heading row's widget.
void paintGridHeading(QPainter* painter, const QWidget* headings, const QRect& rect,
                      const QString& text);
