#include "tests/picture/PictureTestHelpers.h"
#include "ui/picture/PictureDecoders.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

// Enhanced metafiles from other programs (see the README beside them), drawn
// as librsvg draws the SVG that libemf2svg makes of them. The references
// were measured once with `rsvg-convert -b white` on that SVG, made at the
// size of the picture the test asks for; they are given as fractions of the
// picture's width and height, which hold at whatever size it is drawn.

namespace {

QByteArray emfFixture(const char* name) {
    return pictureFixture(QStringLiteral("emf/") + QLatin1String(name));
}

struct Sample {
    QPointF at;
    QColor colour;
};

struct ColourCase {
    const char* name;
    const char* file;
    QSize display;
    // Each sample the middle of a 7 by 7 pixel area of one colour in the
    // reference.
    std::vector<Sample> samples;
};

const QColor grey(0x7f, 0x7f, 0x7f);

const ColourCase colourCases[] = {
    // Its description count leaves out the final null character.
    {"CountWithoutTheNull",
     "test-152.emf",
     {},
     {{{0.5, 0.3}, Qt::white},
      {{0.5, 0.5}, Qt::white},
      {{0.9, 0.3}, Qt::white},
      {{0.2, 0.8}, Qt::white},
      {{0.8, 0.8}, Qt::white},
      {{0.02, 0.5}, grey},
      {{0.5, 0.02}, grey},
      {{0.5, 0.8}, grey}}},
    // A frame of 32 by 9 pixels drawn for a display of 300 by 300.
    {"SmallFrame",
     "test-182.emf",
     QSize(300, 300),
     {{{0.03, 0.5}, QColor(0x4d, 0x4d, 0x4d)},
      {{0.55, 0.45}, QColor(0x1a, 0x1a, 0x1a)},
      {{0.92, 0.75}, QColor(0xb3, 0xb3, 0xb3)},
      {{0.84, 0.45}, Qt::white},
      {{0.85, 0.35}, Qt::white},
      {{0.6, 0.1}, Qt::white},
      {{0.3, 0.9}, Qt::white}}},
};

class EmfFromOtherPrograms : public testing::TestWithParam<ColourCase> {};

TEST_P(EmfFromOtherPrograms, ShowsTheReferenceColours) {
    const ColourCase& c = GetParam();
    const PictureLoad load = decodeEmf(emfFixture(c.file), c.display);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    for (const Sample& sample : c.samples)
        EXPECT_TRUE(pixelNear(load.image, pointAtShare(load.image, sample.at), sample.colour, 8));
}

INSTANTIATE_TEST_SUITE_P(Files, EmfFromOtherPrograms, testing::ValuesIn(colourCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The description's null may follow its count, but must lie within the
// header record: libemf2svg reads on to the null wherever it is.
TEST(EmfFromOtherPrograms, DescriptionWithoutANullInTheHeaderIsRefused) {
    constexpr qsizetype finalNull = 88 + 2 * 13;
    const QByteArray intact = emfFixture("test-152.emf");
    ASSERT_EQ(intact.mid(finalNull, 2), QByteArray(2, '\0'));
    const PictureLoad load = decodeEmf(
        changedCopy(intact, [](QByteArray& bytes) { putU16(bytes, finalNull, 'x'); }), {});
    EXPECT_EQ(load.error, QStringLiteral("メタファイルが不正です"));
    EXPECT_TRUE(load.image.isNull());
}

// What counts as drawn: dark pixels (grey below 128) or strongly coloured
// ones, which leaves out black and grey text whose weight depends on how the
// renderer smooths it.
enum class Ink { dark, coloured };

bool isInk(QRgb pixel, Ink ink) {
    if (ink == Ink::dark)
        return qGray(pixel) < 128;
    const int channels[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    return *std::max_element(std::begin(channels), std::end(channels)) -
               *std::min_element(std::begin(channels), std::end(channels)) >=
           96;
}

// The smallest rectangle holding every pixel of ink of the rows from top to
// bottom, as fractions of the picture.
QRectF inkExtent(const QImage& image, Ink ink, double top, double bottom) {
    int left = image.width();
    int right = -1;
    int firstRow = image.height();
    int lastRow = -1;
    for (int y = int(top * image.height()); y < int(bottom * image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y), ink))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            firstRow = std::min(firstRow, y);
            lastRow = std::max(lastRow, y);
        }
    }
    if (right < 0)
        return {};
    return QRectF(QPointF(double(left) / image.width(), double(firstRow) / image.height()),
                  QPointF(double(right + 1) / image.width(), double(lastRow + 1) / image.height()));
}

struct ExtentCase {
    const char* name;
    const char* file;
    QSize display;
    Ink ink;
    double top;
    double bottom;
    QRectF extent;
};

const ExtentCase extentCases[] = {
    // A report page of 3.2 by 4.1 metres, drawn 300 by 388: a wind rose in
    // colours and the legend's swatches beneath it.
    {"ReportPageRose", "test-156.emf", QSize(300, 300), Ink::coloured, 0.1, 0.7,
     QRectF(QPointF(0.3433, 0.2165), QPointF(0.6333, 0.5335))},
    {"ReportPageLegend", "test-156.emf", QSize(300, 300), Ink::coloured, 0.7, 1,
     QRectF(QPointF(0.1033, 0.7706), QPointF(0.1333, 0.8840))},
    // A scanned table, one bitmap whose box has other proportions than it
    // has: the title above the table and the table's left side stay where
    // the bitmap's own proportions put them.
    {"BitmapTitle", "test-118.emf", QSize(300, 300), Ink::dark, 0.05, 0.25,
     QRectF(QPointF(0.1444, 0.05), QPointF(1, 0.25))},
    {"BitmapTable", "test-118.emf", QSize(300, 300), Ink::dark, 0.3, 0.5,
     QRectF(QPointF(0.0919, 0.3067), QPointF(1, 0.5))},
};

class EmfDrawnExtent : public testing::TestWithParam<ExtentCase> {};

TEST_P(EmfDrawnExtent, MatchesTheReference) {
    const ExtentCase& c = GetParam();
    const PictureLoad load = decodeEmf(emfFixture(c.file), c.display);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    const QRectF extent = inkExtent(load.image, c.ink, c.top, c.bottom);
    constexpr double tolerance = 0.015;
    EXPECT_NEAR(extent.left(), c.extent.left(), tolerance);
    EXPECT_NEAR(extent.top(), c.extent.top(), tolerance);
    EXPECT_NEAR(extent.right(), c.extent.right(), tolerance);
    EXPECT_NEAR(extent.bottom(), c.extent.bottom(), tolerance);
}

INSTANTIATE_TEST_SUITE_P(Files, EmfDrawnExtent, testing::ValuesIn(extentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Drawn to cover the display, its proportions kept, within the largest side.
TEST(EmfFromOtherPrograms, IsDrawnAtTheSizeItIsShownAt) {
    const PictureLoad small = decodeEmf(emfFixture("test-182.emf"), QSize(300, 300));
    ASSERT_TRUE(small.ok()) << small.error.toStdString();
    EXPECT_EQ(small.image.height(), 300);
    EXPECT_NEAR(small.image.width(), 300.0 * 841 / 232, 1);

    const PictureLoad page = decodeEmf(emfFixture("test-156.emf"), {});
    ASSERT_TRUE(page.ok()) << page.error.toStdString();
    EXPECT_EQ(page.image.height(), 2048);
    EXPECT_NEAR(page.image.width(), 2048.0 * 318750 / 412500, 1);
}

} // namespace
