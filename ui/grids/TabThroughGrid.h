#pragma once

#include <QTableView>

// A grid whose Tab key walks its cells, left to right and row by row, and
// goes on to the next control from its last cell; Shift+Tab goes back to the
// previous control from its first cell. A cell being edited takes the key in
// the same way, so the keyboard is never held inside the grid.
class TabThroughGrid : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool atEnd(bool forward) const;
};
