/*
 * Draws one filled shape per case into a 160x120 metafile with WmfWriter, decodes it with
 * decodeWmf, and checks that one point inside is exactly the brush colour and one point outside is
 * white. The brush is selected as object 0 and a 2-unit green pen as object 1 before each shape.
 * The points are chosen away from the outline.
 */
#include "tests/support/WmfWriter.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

namespace {

const QColor brushBlue(20, 60, 210);
const QColor penGreen(0, 160, 0);
const QRect frame(0, 0, 160, 120);

struct ShapeCase {
    const char* name;
    void (*draw)(WmfWriter&);
    QPoint inside;
    QPoint outside;
};

// For Pie, (140,60) is the right end of the ellipse's horizontal axis and (80,20) its top. The
// filled quarter therefore holds (100,45), while (60,75), lower left, stays white.
const ShapeCase shapeCases[] = {
    {"Polygon",
     [](WmfWriter& wmf) {
         wmf.polygon(QPolygon({{20, 100}, {80, 10}, {140, 100}}));
     },
     {80, 80},
     {20, 20}},
    {"Ellipse", [](WmfWriter& wmf) { wmf.ellipse(QRect(20, 20, 120, 80)); }, {80, 60}, {24, 24}},
    // The upper right quarter: counterclockwise from the right to the top.
    {"Pie",
     [](WmfWriter& wmf) {
         wmf.pie(QRect(20, 20, 120, 80), {140, 60}, {80, 20});
     },
     {100, 45},
     {60, 75}},
};

class WmfFilledShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(WmfFilledShape, IsFilledWithTheBrushInsideItsOutline) {
    WmfWriter wmf(frame);
    wmf.solidBrush(brushBlue).select(0).pen(penGreen, 2).select(1);
    GetParam().draw(wmf);
    const PictureLoad load = decodeWmf(wmf.bytes(), {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    // The comparison is exact, so no smoothing may blend into the fill at the inside point.
    EXPECT_EQ(load.image.pixelColor(GetParam().inside), brushBlue);
    EXPECT_EQ(load.image.pixelColor(GetParam().outside), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WmfFilledShape, testing::ValuesIn(shapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
