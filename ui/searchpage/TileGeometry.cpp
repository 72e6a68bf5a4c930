/*
 * Computes a gallery tile's designed size and the rectangles of its picture and name from a size
 * step and the height of a text line. The step selects the picture edge from pictureEdges. Step 0
 * puts the name to the right of a top-left picture; the other steps centre the picture
 * horizontally and put one line of name below it.
 */
#include "ui/searchpage/TileGeometry.h"

#include <algorithm>

namespace {
constexpr int padding = 6; // around the picture, inside the tile
constexpr int nameGap = 4; // between the picture and the name
constexpr int besideNameWidth = 220;
} // namespace

TileGeometry::TileGeometry(int size, int lineHeight)
    : size_(std::clamp(size, 0, int(pictureEdges.size()) - 1)), lineHeight_(lineHeight) {}

int TileGeometry::pictureEdge() const {
    return pictureEdges[static_cast<std::size_t>(size_)];
}

QSize TileGeometry::nominalTile() const {
    const int edge = pictureEdge();
    if (nameBeside())
        return {padding + edge + nameGap + besideNameWidth, edge + 2 * padding};
    // For example, step 1 with a 16-pixel line gives 96 + 12 = 108 wide and 6 + 96 + 4 + 16 + 6 =
    // 128 high.
    return {edge + 2 * padding, padding + edge + nameGap + lineHeight_ + padding};
}

QRect TileGeometry::pictureIn(const QRect& cell) const {
    const int edge = pictureEdge();
    if (nameBeside())
        return {cell.left() + padding, cell.top() + padding, edge, edge};
    return {cell.left() + (cell.width() - edge) / 2, cell.top() + padding, edge, edge};
}

QRect TileGeometry::nameIn(const QRect& cell) const {
    const QRect picture = pictureIn(cell);
    if (nameBeside())
        return QRect(QPoint(picture.right() + 1 + nameGap, cell.top()),
                     QPoint(cell.right() - padding, cell.bottom()));
    return {cell.left() + padding, picture.bottom() + 1 + nameGap, cell.width() - 2 * padding,
            lineHeight_};
}
