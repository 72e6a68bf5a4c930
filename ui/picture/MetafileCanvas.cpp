#include "ui/picture/MetafileCanvas.h"

#include "ui/picture/PictureErrors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double largestCanvasSide = 2048;

// A frame is a page at most: even a plotter's banner is some tens of metres
// long. A header that claims more than a hundred metres is damaged, however
// small the picture is drawn. A hundred metres, in pixels at 96 dpi:
constexpr double largestFrameSide = 100'000 / 25.4 * 96;

} // namespace

std::optional<QSize> metafileCanvasSize(double widthPixels, double heightPixels,
                                        QSize displaySize) {
    // The first test also turns away NaN.
    if (!(widthPixels >= 0.5 && heightPixels >= 0.5) || widthPixels > largestFrameSide ||
        heightPixels > largestFrameSide)
        return std::nullopt;
    double scale = 1;
    if (!displaySize.isEmpty())
        scale = std::max(displaySize.width() / widthPixels, displaySize.height() / heightPixels);
    scale = std::min(scale, largestCanvasSide / std::max(widthPixels, heightPixels));
    const auto side = [scale](double pixels) {
        return std::max(1, static_cast<int>(std::lround(pixels * scale)));
    };
    const QSize canvas(side(widthPixels), side(heightPixels));
    if (!fitsPictureMemoryLimit(canvas.width(), canvas.height()))
        return std::nullopt;
    return canvas;
}

QImage whiteCanvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(Qt::white);
    return image;
}
