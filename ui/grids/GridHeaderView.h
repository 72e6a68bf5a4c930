#pragma once

#include <QHeaderView>

// The heading row of the program's grids, painted as their fixed cells are,
// with the sort mark of a list that shows one.
class GridHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeaderView(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void paintSortMark(QPainter* painter, const QRect& rect) const;
};
