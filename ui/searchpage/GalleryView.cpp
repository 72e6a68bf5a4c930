#include "ui/searchpage/GalleryView.h"

#include "ui/searchpage/GalleryDelegate.h"
#include "ui/searchpage/GalleryModel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {
constexpr int wheelStep = 120; // one notch of a common mouse wheel
}

GalleryView::GalleryView(QWidget* parent)
    : QListView(parent), geometry_(1, fontMetrics().height()), delegate_(new GalleryDelegate(this)),
      wantTimer_(new QTimer(this)) {
    // A wrapping list of same-sized cells is the grid; its layout costs a few
    // numbers a card where the icon mode's would place and index every item.
    setViewMode(ListMode);
    setFlow(LeftToRight);
    setWrapping(true);
    setMovement(Static);
    setResizeMode(Adjust);
    setUniformItemSizes(true);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    setItemDelegate(delegate_);
    setAccessibleName(tr("ギャラリー"));
    wantTimer_->setSingleShot(true);
    wantTimer_->setInterval(0);
    connect(wantTimer_, &QTimer::timeout, this, &GalleryView::askForThumbnails);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &GalleryView::askForThumbnailsSoon);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowChosen(index.row()); });
    applyGeometry();
}

void GalleryView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &GalleryView::askForThumbnailsSoon);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GalleryView::askForThumbnailsSoon);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GalleryView::askForThumbnailsSoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GalleryView::askForThumbnailsSoon);
}

void GalleryView::setThumbnailSupply(ThumbnailLookup lookup, ThumbnailWant want) {
    delegate_->setLookup(std::move(lookup));
    want_ = std::move(want);
    viewport()->update();
    askForThumbnailsSoon();
}

void GalleryView::thumbnailArrived(const QString& path) {
    if (!model())
        return;
    for (const int row : visibleRows()) {
        const QModelIndex tile = model()->index(row, 0);
        if (tile.data(GalleryModel::PictureRole).toString() == path)
            viewport()->update(visualRect(tile));
    }
}

// The tile in view before the change stays in view: the current one, or else
// the first one visible.
void GalleryView::setTileSize(int size) {
    size = std::clamp(size, 0, tileSizes - 1);
    if (size == geometry_.size())
        return;
    const QList<int> shown = visibleRows();
    QModelIndex kept = currentIndex();
    if (!kept.isValid() && !shown.isEmpty())
        kept = model()->index(shown.first(), 0);
    geometry_ = TileGeometry(size, fontMetrics().height());
    applyGeometry();
    if (kept.isValid())
        scrollTo(kept, currentIndex().isValid() ? EnsureVisible : PositionAtTop);
    emit tileSizeChanged(size);
}

int GalleryView::pictureEdgePixels() const {
    return qRound(geometry_.pictureEdge() * devicePixelRatioF());
}

void GalleryView::applyGeometry() {
    delegate_->setGeometry(geometry_);
    fitGridToWidth();
    askForThumbnailsSoon();
}

// The columns share out the whole width, so the tiles grow a little with the
// window until one more fits. A tile is its whole cell, for the mouse too.
void GalleryView::fitGridToWidth() {
    const QSize nominal = geometry_.nominalTile();
    const int width = std::max(1, layoutWidth());
    const int columns = std::max(1, width / nominal.width());
    const QSize grid(std::max(nominal.width(), width / columns), nominal.height());
    if (grid == gridSize())
        return;
    delegate_->setCellSize(grid);
    setGridSize(grid);
}

// The list lays a line out in the room left beside its vertical scroll bar,
// shown or not, and starts a new line before a tile would reach its end.
int GalleryView::layoutWidth() const {
    const QStyle* look = style();
    int scrollBar = 0;
    if (!look->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, verticalScrollBar())) {
        scrollBar = look->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        if (look->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this))
            scrollBar += look->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) * 2;
    }
    return maximumViewportSize().width() - scrollBar - 1;
}

// The tiles of a uniform grid are found by their places, without looking
// through the cards: the first at the top left, the last at the bottom right.
QList<int> GalleryView::visibleRows() const {
    QList<int> rows;
    if (!model() || model()->rowCount() == 0 || !gridSize().isValid())
        return rows;
    const QSize grid = gridSize();
    const QRect area = viewport()->rect();
    QModelIndex first;
    for (int y = 0; y < grid.height() && !first.isValid(); y += std::max(1, grid.height() / 4))
        first = indexAt(QPoint(grid.width() / 2, y));
    if (!first.isValid())
        return rows;
    const int lastRow = model()->rowCount() - 1;
    const int columns = std::max(1, area.width() / grid.width());
    const int lines = area.height() / grid.height() + 2;
    const int end = std::min(lastRow, first.row() + columns * lines);
    for (int row = first.row(); row <= end; ++row) {
        if (visualRect(model()->index(row, 0)).intersects(area))
            rows << row;
    }
    return rows;
}

void GalleryView::askForThumbnailsSoon() {
    if (want_)
        wantTimer_->start();
}

void GalleryView::askForThumbnails() {
    if (!want_ || !isVisible())
        return;
    QStringList paths;
    for (const int row : visibleRows()) {
        const QString path = model()->index(row, 0).data(GalleryModel::PictureRole).toString();
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    want_(paths, pictureEdgePixels());
}

void GalleryView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid()) {
        emit rowChosen(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}

void GalleryView::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QListView::wheelEvent(event);
        return;
    }
    event->accept();
    wheelTurn_ += event->angleDelta().y();
    const int steps = wheelTurn_ / wheelStep;
    if (steps == 0)
        return;
    wheelTurn_ -= steps * wheelStep;
    setTileSize(tileSize() + steps);
}

void GalleryView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fitGridToWidth();
    askForThumbnailsSoon();
}

void GalleryView::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    fitGridToWidth();
    askForThumbnailsSoon();
}

// A new font changes the height of the name's line, and so the tiles.
void GalleryView::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        geometry_ = TileGeometry(geometry_.size(), fontMetrics().height());
        applyGeometry();
    }
}

// The mouse opens the menu of the tile under it; the menu key that of the
// current tile, just below it.
void GalleryView::contextMenuEvent(QContextMenuEvent* event) {
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const QModelIndex tile = byMouse ? indexAt(event->pos()) : currentIndex();
    if (!tile.isValid())
        return;
    if (byMouse)
        setCurrentIndex(tile);
    const QPoint at =
        byMouse ? event->globalPos() : viewport()->mapToGlobal(visualRect(tile).center());
    emit menuRequested(tile.row(), at);
}
