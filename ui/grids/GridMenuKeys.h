#pragma once

#include <QObject>

#include <functional>

class QTableView;

// The keyboard's way to a grid's popup menu: the menu key and Shift+F10
// pressed on the grid are reported instead of reaching the grid, which would
// take them as typing.
class GridMenuKeys : public QObject {
public:
    using Handler = std::function<void(QTableView* grid)>;

    GridMenuKeys(QTableView* grid, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* grid_;
    Handler handler_;
};
