#pragma once

#include <QStyledItemDelegate>

// The cells of the category tables: painted white, or highlighted while
// selected in the focused table; their editor refuses what a table cell
// cannot hold in the data file (characters outside Shift-JIS, more than a
// text record).
class GuardedCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};
