/*
 * Tests metafileCanvasSize, the pixel size a metafile frame is drawn at. The frame's proportions
 * are kept; it is scaled to cover the display, or left at frame size when there is no display, and
 * held to at most 2048 on its longest side. Empty, non-numeric or over-long frames get no size.
 * decodeEmf is then checked at both ends.
 */
#include "ui/picture/MetafileCanvas.h"
#include "tests/support/EmfWriter.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// A hundred metres at 96 dpi, the longest frame side a picture may have.
constexpr double hundredMetres = 100'000 / 25.4 * 96;

struct CanvasCase {
    const char* name;
    double width;
    double height;
    QSize display;
    std::optional<QSize> canvas;
};

// For 32 by 9 and a 300 by 300 display the larger ratio, 300/9, wins: 32 × 33.3 = 1066.7, rounded
// to 1067. Without a display, 12000 by 15600 is brought down to 2048 high and 1575 wide.
const CanvasCase canvasCases[] = {
    {"FrameSizeWithoutADisplay", 192, 96, {}, QSize(192, 96)},
    {"FrameSizeForADisplayWithNoHeight", 192, 96, QSize(300, 0), QSize(192, 96)},
    {"SmallFrameEnlargedToCoverTheDisplay", 32, 9, QSize(300, 300), QSize(1067, 300)},
    {"TallDisplayCoveredByAWideFrame", 100, 50, QSize(100, 1000), QSize(2000, 1000)},
    {"LargeFrameReducedToCoverTheDisplay", 12000, 15600, QSize(118, 158), QSize(122, 158)},
    {"ReportPageReducedToTheLargestSide", 12000, 15600, {}, QSize(1575, 2048)},
    {"DisplayBeyondTheLargestSide", 100, 50, QSize(5000, 5000), QSize(2048, 1024)},
    {"ThinRuleKeepsOnePixel", 5000, 1, {}, QSize(2048, 1)},
    {"FrameOfAHundredMetres", hundredMetres, 100, {}, QSize(2048, 1)},
    {"FrameBeyondAHundredMetres", hundredMetres + 1, 100, QSize(300, 300), std::nullopt},
    {"FrameBeyondAHundredMetresHigh", 100, hundredMetres + 1, {}, std::nullopt},
    {"FrameOfNoWidth", 0, 100, {}, std::nullopt},
    {"FrameOfNoNumber", std::numeric_limits<double>::quiet_NaN(), 100, {}, std::nullopt},
};

class MetafileCanvas : public testing::TestWithParam<CanvasCase> {};

TEST_P(MetafileCanvas, CoversTheDisplayWithinTheLargestSide) {
    const CanvasCase& c = GetParam();
    EXPECT_EQ(metafileCanvasSize(c.width, c.height, c.display), c.canvas);
}

INSTANTIATE_TEST_SUITE_P(Frames, MetafileCanvas, testing::ValuesIn(canvasCases),
                         [](const auto& info) { return std::string(info.param.name); });

QByteArray emfOfFrame(QSize pixels) {
    return EmfWriter(pixels).solidBrush(Qt::red).select(1).rectangle(QRect(0, 0, 10, 10)).bytes();
}

TEST(EmfFrame, ReportPageIsDrawnReducedAndAFrameOfHundredsOfMetresRefused) {
    const PictureLoad page = decodeEmf(emfOfFrame(QSize(12000, 15600)), {});
    ASSERT_TRUE(page.ok()) << page.error.toStdString();
    EXPECT_EQ(page.image.size(), QSize(1575, 2048));

    // A hundred metres is about 377,953 pixels at 96 dpi, so a frame 400,000 pixels wide is
    // refused even when a display is given.
    const PictureLoad banner = decodeEmf(emfOfFrame(QSize(400'000, 300)), QSize(300, 300));
    EXPECT_EQ(banner.error, QStringLiteral("メタファイルが不正です"));
    EXPECT_TRUE(banner.image.isNull());
}

} // namespace
