#pragma once

#include <QObject>

#include <functional>

class QMouseEvent;
class QTableView;

// Takes every right-button press and double click on a grid, its heading row
// included, away from the grid's own handling (which would move the
// selection) and reports it with the point in the grid's coordinates. Other
// buttons keep their usual meaning.
class GridRightPresses : public QObject {
public:
    using Handler = std::function<void(QTableView* grid, const QMouseEvent& press, QPoint at)>;

    GridRightPresses(QTableView* grid, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* grid_;
    Handler handler_;
};
