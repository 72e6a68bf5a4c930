#pragma once

#include "ui/searchpage/TileGeometry.h"
#include "ui/searchpage/TileThumbnail.h"

#include <QListView>

class GalleryDelegate;
class QTimer;

// The search page's gallery: the cards on view as a grid of tiles, in the
// view's order, that fills the width and reflows as the window grows. Every
// tile has the same size, so a hundred thousand cards lay out as quickly as a
// hundred; only the visible tiles are painted.
//
// The arrows, Home, End, Page Up and Page Down move between tiles; Enter or a
// double-click chooses the current tile. The slider beside it and Ctrl with
// the wheel change the tile size, keeping the current tile in view.
//
// Thumbnails come from a supplier: the gallery asks it for the pictures of
// the visible tiles once after every rebuild, scroll, resize or size change
// (coalesced, so fast scrolling asks once a frame), paints what it answers
// from memory, and repaints a tile when told its thumbnail has arrived.
class GalleryView : public QListView {
    Q_OBJECT

public:
    static constexpr int tileSizes = int(TileGeometry::pictureEdges.size());

    explicit GalleryView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    void setThumbnailSupply(ThumbnailLookup lookup, ThumbnailWant want);
    // A thumbnail became available (or unreadable): the visible tiles showing
    // that path are painted again.
    void thumbnailArrived(const QString& path);

    int tileSize() const { return geometry_.size(); }
    void setTileSize(int size);
    // The picture area's edge in device pixels, as the supplier is asked.
    int pictureEdgePixels() const;

    // The rows of the tiles at least partly visible, top to bottom.
    QList<int> visibleRows() const;

signals:
    void rowChosen(int row);
    void tileSizeChanged(int size);
    // The tile menu for that row, at that point of the screen.
    void menuRequested(int row, const QPoint& at);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyGeometry();
    void fitGridToWidth();
    int layoutWidth() const;
    void askForThumbnailsSoon();
    void askForThumbnails();

    TileGeometry geometry_;
    GalleryDelegate* delegate_;
    ThumbnailWant want_;
    QTimer* wantTimer_;
    int wheelTurn_ = 0; // Ctrl+wheel turned, in eighths of a degree, short of a step
};
