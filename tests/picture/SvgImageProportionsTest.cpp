/*
 * Checks that withBitmapsInProportion rewrites the width, height, x and y of each <image> element
 * so the embedded PNG keeps its own aspect ratio and sits centred in the box it was given.
 * imageElement builds each element from a real PNG of the requested size, so the function must
 * read the bitmap's size from the base64 data. Every other byte of the SVG, including the text
 * around the element, must come back unchanged.
 */
#include "ui/picture/SvgImageProportions.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// An <image> element as libemf2svg writes it, holding a PNG of that size.
QByteArray imageElement(QSize bitmap, const char* box) {
    // Only the pixel size matters here: it is the proportion the fitted box must take. The colour
    // is arbitrary.
    QImage image(bitmap, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    // The QBuffer encodes the PNG into the byte array so it can be inlined as base64 in the data
    // URI.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The box text is pasted verbatim into the tag, so the expected attributes must match the
    // function's output exactly, down to attribute order and four decimals.
    return QByteArray("<image ") + box + " xlink:href=\"data:image/png;base64," + png.toBase64() +
           "\" />";
}

// One case: the bitmap's size, the box attributes as given, and the attributes expected after
// fitting.
struct ProportionCase {
    const char* name;
    QSize bitmap;
    const char* box;
    const char* fitted;
};

// For WideBitmapInASquare, the 4x2 bitmap scales by min(100/4, 100/2) = 25 to 100x50 and is
// centred vertically: y = 20 + (100 - 50) / 2 = 45. For TallBitmapInAWideBox, 1x2 in 300x100 gives
// 50x100 with x = (300 - 50) / 2 = 125, and the trailing clip-path is kept.
const ProportionCase proportionCases[] = {
    {"WideBitmapInASquare", QSize(4, 2),
     R"svg(width="100.0000" height="100.0000" x="10.0000" y="20.0000")svg",
     R"svg(width="100.0000" height="50.0000" x="10.0000" y="45.0000")svg"},
    {"TallBitmapInAWideBox", QSize(1, 2),
     R"svg(width="300.0000" height="100.0000" x="0.0000" y="0.0000" clip-path="url(#clip-1))svg",
     R"svg(width="50.0000" height="100.0000" x="125.0000" y="0.0000" clip-path="url(#clip-1))svg"},
    {"BoxOfTheBitmapsProportions", QSize(3, 2),
     R"svg(width="30.0000" height="20.0000" x="-5.0000" y="7.5000")svg",
     R"svg(width="30.0000" height="20.0000" x="-5.0000" y="7.5000")svg"},
    {"BoxOfNoWidthLeftAsItIs", QSize(3, 2),
     R"svg(width="0.0000" height="20.0000" x="1.0000" y="2.0000")svg",
     R"svg(width="0.0000" height="20.0000" x="1.0000" y="2.0000")svg"},
    {"BoxWithoutAPlaceLeftAsItIs", QSize(3, 2), R"svg(width="30.0000" height="20.0000")svg",
     R"svg(width="30.0000" height="20.0000")svg"},
};

class SvgImageProportions : public testing::TestWithParam<ProportionCase> {};

TEST_P(SvgImageProportions, BitmapKeepsItsProportionsCentredInItsBox) {
    const ProportionCase& c = GetParam();
    // The transform and the path around the image show that nothing outside the image's own
    // attributes is touched.
    const QByteArray around = "<svg><g transform=\"translate(1, 2)\">\n";
    const QByteArray after = "\n<path d=\"M 0,0 L 1,1\" /></g></svg>";
    const QByteArray svg = around + imageElement(c.bitmap, c.box) + after;
    EXPECT_EQ(withBitmapsInProportion(svg), around + imageElement(c.bitmap, c.fitted) + after);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SvgImageProportions, testing::ValuesIn(proportionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SvgImageProportions, EveryImageIsFittedAndAnSvgWithoutImagesIsLeftAlone) {
    const char* square = R"svg(width="100.0000" height="100.0000" x="0.0000" y="0.0000")svg";
    // Each image is fitted on its own: 4x2 in the square moves to y 25, and 1x2 moves to x 25.
    const QByteArray two =
        imageElement(QSize(4, 2), square) + "<g/>" + imageElement(QSize(1, 2), square);
    EXPECT_EQ(
        withBitmapsInProportion(two),
        imageElement(QSize(4, 2),
                     R"svg(width="100.0000" height="50.0000" x="0.0000" y="25.0000")svg") +
            "<g/>" +
            imageElement(QSize(1, 2),
                         R"svg(width="50.0000" height="100.0000" x="25.0000" y="0.0000")svg"));
    // With no <image> element, the output must equal the input byte for byte.
    const QByteArray plain = "<svg><rect width=\"3\" height=\"4\" x=\"0\" y=\"0\"/></svg>";
    EXPECT_EQ(withBitmapsInProportion(plain), plain);
}

} // namespace
