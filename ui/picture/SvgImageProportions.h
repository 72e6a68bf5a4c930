#pragma once

#include <QByteArray>

// libemf2svg gives each bitmap an <image> box of the proportions the
// metafile's record asks for, which are not always the bitmap's own. SVG
// viewers show a bitmap at its own proportions, as large as fits its box and
// centred in it; QSvgRenderer stretches it to fill the box instead. This moves
// each box to where such a viewer draws the bitmap, leaving the rest alone.
QByteArray withBitmapsInProportion(const QByteArray& svg);
