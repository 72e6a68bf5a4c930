/*
 * Paints one gallery tile in a fixed order: a highlight when selected, the grey picture panel with
 * its thumbnail or a mark, the elided name, and a dotted frame when focused. Picture and name
 * areas come from the TileGeometry the view sets. Thumbnails come only from the lookup function;
 * without one every tile keeps the bare panel. sizeHint reports the cell the view fitted to its
 * width, or the nominal tile before that.
 */
#include "ui/searchpage/GalleryDelegate.h"

#include "ui/searchpage/GalleryModel.h"
#include "ui/searchpage/TileMarks.h"

#include <QApplication>
#include <QPainter>

namespace {
// The card page shows its picture on the same grey.
const QColor picturePanel(0x80, 0x80, 0x80);

// Only shrinks, keeping the aspect ratio: a 200x100 image in a 100x80 area becomes 100x50 at
// offset (0, 15), while a 60x40 one stays 60x40, centred.
QRect centredIn(const QRect& area, QSize size) {
    if (size.width() > area.width() || size.height() > area.height())
        size = size.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.topLeft() +
                     QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                 size);
}
} // namespace

void GalleryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const QPalette& palette = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The one-pixel inset on every side leaves a two-pixel gap between the highlights of
    // neighbouring tiles.
    const QRect tile = option.rect.adjusted(1, 1, -1, -1);
    painter->save();
    if (selected)
        painter->fillRect(tile, palette.brush(QPalette::Highlight));
    const qreal pixelRatio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    paintPicture(painter, geometry_.pictureIn(option.rect),
                 index.data(GalleryModel::PictureRole).toString(), pixelRatio);
    const QRect nameArea = geometry_.nameIn(option.rect);
    painter->setFont(option.font);
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QString name =
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, nameArea.width());
    // A name area taller than two text lines is laid out beside the picture: with a 16-pixel font,
    // an area 40 high gets left and vertical centring, one 30 high is centred at the top.
    const Qt::Alignment along = nameArea.height() > option.fontMetrics.height() * 2
                                    ? Qt::AlignLeft | Qt::AlignVCenter
                                    : Qt::AlignHCenter | Qt::AlignTop;
    painter->drawText(nameArea, int(along | Qt::TextSingleLine), name);
    painter->restore();
    // A frame of its own: the style's focus rectangle would tint the picture.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->save();
        painter->setPen(QPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text),
                             1, Qt::DotLine));
        // A one-pixel pen draws a rectangle one pixel wider and taller than its rect, so it is
        // shrunk to stay inside the tile.
        painter->drawRect(tile.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

// A thumbnail comes at the area's edge in device pixels: drawn at the
// screen's ratio it fills the area sharply on a 2x screen too.
void GalleryDelegate::paintPicture(QPainter* painter, const QRect& area, const QString& path,
                                   qreal pixelRatio) const {
    painter->fillRect(area, picturePanel);
    if (path.isEmpty()) {
        drawNoPictureMark(painter, area);
        return;
    }
    // A 120-pixel area on a 2x screen asks for a 240-pixel thumbnail.
    const int edge = qRound(area.width() * pixelRatio);
    const TileThumbnail thumbnail = lookup_ ? lookup_(path, edge) : TileThumbnail{};
    if (!thumbnail.image.isNull()) {
        // That 240x180 image is shown as 120x90 logical pixels, so it keeps all its device pixels.
        const QSize shown = (QSizeF(thumbnail.image.size()) / pixelRatio).toSize();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(centredIn(area, shown), thumbnail.image);
    } else if (thumbnail.unreadable) {
        drawMissingFileMark(painter, area);
    }
}

QSize GalleryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return cell_.isValid() ? cell_ : geometry_.nominalTile();
}
