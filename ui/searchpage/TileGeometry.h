#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Where a gallery tile's picture and name stand, by tile size: the smallest
// size lays a tile out as a row of a list, the small picture beside the name;
// the others put the name below a square picture area.
class TileGeometry {
public:
    static constexpr std::array<int, 4> pictureEdges{48, 96, 160, 256};

    TileGeometry(int size, int lineHeight);

    int size() const { return size_; }
    int pictureEdge() const;
    // The tile as designed; the gallery widens it to share out the width.
    QSize nominalTile() const;
    QRect pictureIn(const QRect& cell) const;
    QRect nameIn(const QRect& cell) const;

private:
    bool nameBeside() const { return size_ == 0; }

    int size_;
    int lineHeight_;
};
