/*
 * A horizontal header view that paints each section with the routine used for fixed cells, and
 * adds a filled triangle on the section that carries the sort indicator.
 */
#include "ui/grids/GridHeaderView.h"

#include "ui/grids/GridCellPaint.h"

#include <QPainter>

GridHeaderView::GridHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // A hidden section's invalid rectangle, or a header with no model, gets nothing painted, not
    // even a background.
    if (!rect.isValid() || !model())
        return;
    paintGridHeading(painter, this, rect,
                     model()->headerData(logicalIndex, orientation()).toString());
    // Drawn after the heading so that it lies on top of the text.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        paintSortMark(painter, rect);
}

// A small triangle at the heading's right end: pointing up while the column
// ascends, down while it descends, as lists commonly show it.
void GridHeaderView::paintSortMark(QPainter* painter, const QRect& rect) const {
    const int half = 4;
    // For a section whose right edge is at 99 the tip is at x 92 and the triangle spans 88 to 96,
    // ending three pixels inside the section.
    const QPointF tip(rect.right() - 3 - half, rect.center().y());
    // With rise -2 the lone corner sits 2 pixels above the centre and the other two corners 2
    // below, so the triangle points up.
    const qreal rise = sortIndicatorOrder() == Qt::AscendingOrder ? -half / 2.0 : half / 2.0;
    const QPointF corners[] = {{tip.x() - half, tip.y() - rise},
                               {tip.x() + half, tip.y() - rise},
                               {tip.x(), tip.y() + rise}};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    painter->drawPolygon(corners, 3);
    painter->restore();
}
