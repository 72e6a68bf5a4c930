#pragma once

#include <QStyledItemDelegate>

// Paints the result list as a grid the user cannot edit: the number column as
// headings, every other cell on the button face, whatever the selection, the
// focus or the mouse, cut with "…" when too narrow. Only a cut cell offers its
// whole text as a tip.
class ResultListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
