#pragma once

#include <QHeaderView>

// The heading row of the program's grids, painted as their fixed cells are.
class GridHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeaderView(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
