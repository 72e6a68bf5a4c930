#include "ui/grids/GridHeaderView.h"

#include "ui/grids/GridCellPaint.h"

GridHeaderView::GridHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid() || !model())
        return;
    paintGridHeading(painter, this, rect,
                     model()->headerData(logicalIndex, orientation()).toString());
}
