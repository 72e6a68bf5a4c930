#pragma once

#include <QTableView>

#include <cstdint>

// The search page's result list. Its number column is a heading, like the row
// of column headings: the current cell and the selection stay out of it,
// whichever key or mouse action the user takes. A double-click or Enter on a
// row chooses that row.
//
// A click on a column's heading asks for the view sorted by that column,
// ascending, or descending when the view is already ascending by it. The
// heading then shows the sort mark for as long as the view is the one that
// sort produced: any later change of the view (a filter, a card added, another
// order) takes the mark away.
class ResultListView : public QTableView {
    Q_OBJECT

public:
    explicit ResultListView(QWidget* parent = nullptr);

    void selectAll() override;

    // The view, at this revision, is sorted by the column in this order.
    void showSortMark(int column, Qt::SortOrder order, std::uint64_t viewRevision);
    // The view as it now is: a view changed since its sort loses the mark.
    void followView(std::uint64_t viewRevision);

signals:
    void rowChosen(int row);
    void sortRequested(int column, Qt::SortOrder order);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void headingClicked(int column);
    void paintSortMark();

    int markedColumn_ = -1;
    Qt::SortOrder markedOrder_ = Qt::AscendingOrder;
    std::uint64_t markedRevision_ = 0;
};
