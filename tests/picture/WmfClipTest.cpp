#include "tests/picture/PictureTestHelpers.h"
#include "tests/support/WmfWriter.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Clip records, then one fill over the whole picture: what the clipping
// leaves out stays white. libwmf clips only inside a clipping once set, so
// each file starts from one the size of the picture, as real files do.

const QColor blue(20, 60, 210);
const QRect frame(0, 0, 160, 120);

struct ClipCase {
    const char* name;
    void (*clip)(WmfWriter&);
    std::vector<QPoint> filled;
    std::vector<QPoint> white;
};

// Holes of four by four units, eight apart: twenty to a row, fifteen rows.
QRect hole(int column, int row) {
    return QRect(column * 8 + 2, row * 8 + 2, 4, 4);
}

const ClipCase clipCases[] = {
    {"ExcludedRectangle",
     [](WmfWriter& wmf) { wmf.intersectClip(frame).excludeClip(QRect(40, 30, 40, 30)); },
     {{10, 10}, {39, 45}, {80, 45}, {150, 110}},
     {{60, 45}, {41, 31}, {78, 58}}},
    {"IntersectedRectangle",
     [](WmfWriter& wmf) { wmf.intersectClip(frame).intersectClip(QRect(40, 30, 40, 30)); },
     {{60, 45}, {41, 31}, {78, 58}},
     {{10, 10}, {39, 45}, {150, 110}}},
    // Each hole makes the clipping one rectangle larger.
    {"ThreeHundredHoles",
     [](WmfWriter& wmf) {
         wmf.intersectClip(frame);
         for (int row = 0; row < 15; ++row)
             for (int column = 0; column < 20; ++column)
                 wmf.excludeClip(hole(column, row));
     },
     {{1, 1}, {7, 4}, {4, 7}, {158, 118}, {95, 63}},
     {{4, 4}, {3, 3}, {5, 5}, {155, 115}, {84, 60}}},
};

void PrintTo(const ClipCase& c, std::ostream* out) {
    *out << c.name;
}

class WmfClip : public testing::TestWithParam<ClipCase> {};

TEST_P(WmfClip, LeavesOutWhatItExcludes) {
    const ClipCase& c = GetParam();
    WmfWriter wmf(frame);
    wmf.solidBrush(blue).select(0).nullPen().select(1);
    c.clip(wmf);
    const PictureLoad load = decodeWmf(wmf.rectangle(frame).bytes(), {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    for (const QPoint at : c.filled)
        EXPECT_TRUE(pixelNear(load.image, at, blue));
    for (const QPoint at : c.white)
        EXPECT_TRUE(pixelNear(load.image, at, Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Clips, WmfClip, testing::ValuesIn(clipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The clipping reaches the painter with the next drawing: a shape drawn
// before a hole is cut keeps its place, the fill after it goes round it.
TEST(WmfClipOrder, CutsOnlyWhatIsDrawnAfterIt) {
    const QColor red(200, 30, 40);
    WmfWriter wmf(frame);
    wmf.solidBrush(red).select(0).nullPen().select(1).solidBrush(blue).select(2);
    wmf.intersectClip(frame).select(0).rectangle(QRect(10, 10, 20, 20));
    wmf.excludeClip(QRect(10, 10, 20, 20)).select(2).rectangle(frame);
    const PictureLoad load = decodeWmf(wmf.bytes(), {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_TRUE(pixelNear(load.image, {20, 20}, red));
    EXPECT_TRUE(pixelNear(load.image, {50, 50}, blue));
}

// Restoring a device context saved without a clipping lifts it.
TEST(WmfClipOrder, EndsWhenTheContextIsRestored) {
    constexpr std::uint16_t saveDC = 0x001E;
    constexpr std::uint16_t restoreDC = 0x0127;
    constexpr std::uint16_t lastSaved = 0xFFFF;
    WmfWriter wmf(frame);
    wmf.solidBrush(blue).select(0).nullPen().select(1);
    wmf.record(saveDC, {}).intersectClip(QRect(40, 30, 40, 30)).record(restoreDC, {lastSaved});
    const PictureLoad load = decodeWmf(wmf.rectangle(frame).bytes(), {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    for (const QPoint at : {QPoint(10, 10), QPoint(60, 45), QPoint(150, 110)})
        EXPECT_TRUE(pixelNear(load.image, at, blue));
}

} // namespace
