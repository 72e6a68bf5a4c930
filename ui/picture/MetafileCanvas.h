#pragma once

#include <QImage>

#include <optional>

// A metafile states its size in its own units; both metafile decoders turn it
// into pixels at 96 dpi, and draw it afresh at the size it is shown at rather
// than stretching a drawing made at 96 dpi.

// The size to draw a picture whose frame measures that many pixels at 96 dpi
// for a display of displaySize: the frame scaled until it covers displaySize,
// its proportions kept, or the frame's own size when displaySize is empty.
// A picture shown on a card needs no more than a few hundred pixels, so no
// side is drawn longer than 2048 pixels. Nothing when the frame is no
// picture's or the canvas would break the memory limit.
std::optional<QSize> metafileCanvasSize(double widthPixels, double heightPixels, QSize displaySize);

// White, so that nothing beneath the picture shows through where it draws
// nothing.
QImage whiteCanvas(QSize size);
