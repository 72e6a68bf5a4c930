#pragma once

#include "ui/searchpage/TileGeometry.h"
#include "ui/searchpage/TileThumbnail.h"

#include <QStyledItemDelegate>

// Paints a gallery tile: the card's picture centred on the picture panel's
// grey, its proportions kept, a placeholder until the thumbnail is there, the
// name cut with "…" when too long, and a mark for a card without a picture
// or with a picture file that is missing or cannot be read. The current tile
// is highlighted as a selected row is.
//
// A thumbnail larger than the picture area is scaled down to it; a smaller
// one is drawn at its own pixels, never blown up into a blur.
class GalleryDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setGeometry(const TileGeometry& geometry) { geometry_ = geometry; }
    void setLookup(ThumbnailLookup lookup) { lookup_ = std::move(lookup); }
    // The cell a tile fills, the tile as designed widened to share out the width.
    void setCellSize(QSize cell) { cell_ = cell; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintPicture(QPainter* painter, const QRect& area, const QString& path,
                      qreal pixelRatio) const;

    TileGeometry geometry_{1, 16};
    ThumbnailLookup lookup_;
    QSize cell_;
};
