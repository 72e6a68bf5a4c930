#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/WmfWriter.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

namespace {

// Placeable files whose own window is not the header's box: the window's
// drawing fills the picture, as libwmf's own players draw it. Three
// rectangles mark the window's corners and middle.

const QColor red(200, 30, 40);
const QColor green(0, 160, 0);
const QColor blue(20, 60, 210);
const QRect header(0, 0, 160, 120);

struct WindowCase {
    const char* name;
    QRect header;
    QRect window;
};

const WindowCase windowCases[] = {
    // Ten times as fine, elsewhere: the header's box holds none of it.
    {"FinerAndElsewhere", header, QRect(1000, 2000, 1600, 1200)},
    // Twenty times as fine from the origin, the header's box a little before
    // it, as formula editors write them.
    {"FinerFromTheOrigin", QRect(-4, -4, 160, 120), QRect(0, 0, 3200, 2400)},
    // In the header's units, but a quarter of a picture to the right.
    {"Elsewhere", header, QRect(40, 0, 160, 120)},
};

// The part of the window given in shares of its width and height.
QRect partOf(QRect window, QRectF share) {
    return QRect(window.left() + int(share.left() * window.width()),
                 window.top() + int(share.top() * window.height()),
                 int(share.width() * window.width()), int(share.height() * window.height()));
}

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class WmfWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(WmfWindow, FillsThePicture) {
    const WindowCase& c = GetParam();
    WmfWriter wmf(c.header);
    wmf.window(c.window).nullPen().select(0);
    wmf.solidBrush(red).select(1).rectangle(partOf(c.window, QRectF(0, 0, 0.25, 0.25)));
    wmf.solidBrush(green).select(2).rectangle(partOf(c.window, QRectF(0.375, 0.375, 0.25, 0.25)));
    wmf.solidBrush(blue).select(3).rectangle(partOf(c.window, QRectF(0.75, 0.75, 0.25, 0.25)));
    const PictureLoad load = decodeWmf(wmf.bytes(), {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    const QImage& image = load.image;
    ASSERT_EQ(image.size(), QSize(160, 120));
    EXPECT_TRUE(pixelNear(image, {20, 15}, red));
    EXPECT_TRUE(pixelNear(image, {80, 60}, green));
    EXPECT_TRUE(pixelNear(image, {140, 105}, blue));
    for (const QPoint white : {QPoint(50, 35), QPoint(110, 85), QPoint(140, 15), QPoint(20, 105)})
        EXPECT_TRUE(pixelNear(image, white, Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Windows, WmfWindow, testing::ValuesIn(windowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A thick outline along the box's edge stands out of it by half its width;
// the header's box still frames the picture, and what lies inside keeps its
// place to the pixel.
TEST(WmfHeaderBox, FramesAnOutlineAlongItsEdge) {
    WmfWriter wmf(header);
    wmf.pen(blue, 10).select(0).solidBrush(Qt::white).select(1).rectangle(header);
    wmf.nullPen().select(2).solidBrush(red).select(3).rectangle(QRect(60, 40, 40, 40));
    const PictureLoad load = decodeWmf(wmf.bytes(), {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_TRUE(pixelNear(load.image, {60, 40}, red));
    EXPECT_TRUE(pixelNear(load.image, {99, 79}, red));
    EXPECT_TRUE(pixelNear(load.image, {59, 39}, Qt::white));
    EXPECT_TRUE(pixelNear(load.image, {100, 80}, Qt::white));
    EXPECT_TRUE(pixelNear(load.image, {1, 60}, blue));
}

} // namespace
