#pragma once

#include <QStyledItemDelegate>

// Cell editor of the category tables: refuses what a table cell cannot hold
// in the data file (characters outside Shift-JIS, more than a text record).
class GuardedCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};
