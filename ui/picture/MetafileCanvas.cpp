#include "ui/picture/MetafileCanvas.h"

#include "ui/picture/PictureErrors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double largestCanvasSide = 2048;

} // namespace

std::optional<QSize> metafileCanvasSize(double widthPixels, double heightPixels) {
    // The first test also turns away NaN, the second anything too large to
    // round to a whole number.
    if (!(widthPixels >= 0.5 && heightPixels >= 0.5) || widthPixels > pictureMemoryLimit ||
        heightPixels > pictureMemoryLimit ||
        !fitsPictureMemoryLimit(std::llround(widthPixels), std::llround(heightPixels)))
        return std::nullopt;
    const double scale = std::min(1.0, largestCanvasSide / std::max(widthPixels, heightPixels));
    const auto side = [scale](double pixels) {
        return std::max(1, static_cast<int>(std::lround(pixels * scale)));
    };
    return QSize(side(widthPixels), side(heightPixels));
}

QImage whiteCanvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(Qt::white);
    return image;
}
