#pragma once

#include <QImage>

#include <optional>

// A metafile states its size in its own units; both metafile decoders turn it
// into pixels at 96 dpi and draw onto a white image of that size.

// The size to draw a picture of that many pixels at, or nothing when the
// memory limit refuses it. A picture shown on a card needs no more than a few
// hundred pixels, so a large one is drawn smaller, keeping its proportions.
std::optional<QSize> metafileCanvasSize(double widthPixels, double heightPixels);

// White, so that nothing beneath the picture shows through where it draws
// nothing.
QImage whiteCanvas(QSize size);
