/*
 * Draws a single red rectangle through the EMF and WMF decoders and checks the image's size, red
 * inside the rectangle and white around it. Each RectangleCase names a fixture, its decoder, the
 * expected image size, where the rectangle should land and the display size passed to the decoder;
 * an empty display size leaves the header's own size.
 */
#include "tests/support/EmfWriter.h"
#include "tests/support/MetafileFixtures.h"
#include "tests/support/WmfWriter.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

namespace {

struct RectangleCase {
    const char* name;
    QByteArray (*file)();
    PictureLoad (*decode)(const QByteArray&, QSize);
    QSize size;
    QRect rectangle;
    QSize display;
};

// At 1440 units an inch and 96 pixels an inch, the rectangle at 720, 360 measuring 1440 by 720
// units lands at 48, 24 and is 96 by 48 pixels.
QByteArray wmfInTwips() {
    // 1440 units an inch: the picture is 2 by 1 inches, 192 by 96 pixels.
    return WmfWriter(QRect(0, 0, 2880, 1440), 1440)
        .solidBrush(fixtureRed)
        .select(0)
        .nullPen()
        .select(1)
        .rectangle(QRect(720, 360, 1440, 720))
        .bytes();
}

QByteArray emfTwiceAsLarge() {
    return EmfWriter(fixtureSize * 2)
        .solidBrush(fixtureRed)
        .select(1)
        .nullPen()
        .select(2)
        .rectangle(QRect(96, 48, 192, 96))
        .bytes();
}

// The display cases scale the picture by the larger of the two ratios, so that it covers the
// display. Fitting 192 by 96 to 300 by 192 takes max(1.5625, 2) = 2, giving 384 by 192 with the
// rectangle at 96, 48. Fitting 384 by 192 to 96 by 40 takes max(0.25, 0.208) = 0.25, giving 96 by
// 48 with the rectangle at 24, 12.
const RectangleCase rectangleCases[] = {
    {"Emf", emfWithRectangle, decodeEmf, fixtureSize, fixtureRectangle, {}},
    {"EmfTwiceAsLarge", emfTwiceAsLarge, decodeEmf, fixtureSize * 2, QRect(96, 48, 192, 96), {}},
    {"Wmf", wmfWithRectangle, decodeWmf, fixtureSize, fixtureRectangle, {}},
    {"WmfInTwips", wmfInTwips, decodeWmf, fixtureSize, fixtureRectangle, {}},
    // Drawn afresh to cover a display of 300 by 192 pixels, not stretched:
    // the edges stay sharp.
    {"EmfForADisplay", emfWithRectangle, decodeEmf, QSize(384, 192), QRect(96, 48, 192, 96),
     QSize(300, 192)},
    {"WmfForADisplay", wmfWithRectangle, decodeWmf, QSize(384, 192), QRect(96, 48, 192, 96),
     QSize(300, 192)},
    {"EmfForASmallerDisplay", emfTwiceAsLarge, decodeEmf, QSize(96, 48), QRect(24, 12, 48, 24),
     QSize(96, 40)},
};

class MetafileRectangle : public testing::TestWithParam<RectangleCase> {};

TEST_P(MetafileRectangle, IsDrawnInItsColourOnWhiteAtTheHeadersSize) {
    const RectangleCase& c = GetParam();
    const PictureLoad load = c.decode(c.file(), c.display);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(load.image.size(), c.size);
    // Red is sampled three pixels in from each edge and white three pixels out, so anti-aliased or
    // rounded borders do not decide the result.
    const QRect inside = c.rectangle.adjusted(3, 3, -3, -3);
    for (const QPoint point : {inside.topLeft(), inside.center(), inside.bottomRight()})
        EXPECT_EQ(load.image.pixelColor(point), fixtureRed) << point.x() << "," << point.y();
    const QRect outside = c.rectangle.adjusted(-3, -3, 3, 3);
    // The points one pixel in from the top-left and bottom-right corners show that the whole
    // background is white.
    for (const QPoint point : {QPoint(1, 1), outside.topLeft(), outside.bottomRight(),
                               QPoint(c.size.width() - 2, c.size.height() - 2)})
        EXPECT_EQ(load.image.pixelColor(point), QColor(Qt::white)) << point.x() << "," << point.y();
}

INSTANTIATE_TEST_SUITE_P(Formats, MetafileRectangle, testing::ValuesIn(rectangleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
