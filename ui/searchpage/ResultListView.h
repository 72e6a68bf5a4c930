#pragma once

#include <QTableView>

// The search page's result list. Its number column is a heading, like the row
// of column headings: the current cell and the selection stay out of it,
// whichever key or mouse action the user takes. A double-click or Enter on a
// row chooses that row.
class ResultListView : public QTableView {
    Q_OBJECT

public:
    explicit ResultListView(QWidget* parent = nullptr);

    void selectAll() override;

signals:
    void rowChosen(int row);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
};
