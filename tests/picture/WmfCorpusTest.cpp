#include "tests/picture/PictureTestHelpers.h"
#include "ui/picture/PictureDecoders.h"

#include <QFile>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Placeable metafiles from other projects whose own window is not the box
// their header gives (see the README beside them), against libwmf's own
// renderer. The references were measured once on what wmf2gd (libwmf 0.2.12,
// Debian's libwmf-bin, default options) drew of each file: the box of the
// pixels with some channel below 200, as shares of the picture's width and
// height, and the colour at points where wmf2gd's picture is of one colour
// two pixels around. wmf2gd draws at 72 dpi and with fonts of its own, so the
// box is compared with some tolerance.

constexpr double boxTolerance = 0.05;
constexpr int colourTolerance = 8;

struct ColourAt {
    QPointF share;
    QColor colour;
};

struct CorpusCase {
    const char* file;
    QRectF drawnBox;
    std::vector<ColourAt> colours;
};

const QColor white(255, 255, 255);

const CorpusCase corpusCases[] = {
    {"formula1.wmf",
     QRectF(QPointF(0.000, 0.067), QPointF(1.000, 0.967)),
     {{{0.98, 0.95}, white}, {{0.50, 0.03}, white}}},
    {"fjftest.wmf",
     QRectF(QPointF(0.000, 0.000), QPointF(1.000, 1.000)),
     {{{0.15, 0.08}, QColor(255, 0, 255)},
      {{0.30, 0.30}, QColor(0, 128, 255)},
      {{0.20, 0.75}, QColor(128, 0, 0)},
      {{0.75, 0.20}, QColor(194, 194, 128)},
      {{0.05, 0.50}, white}}},
    {"drawing.wmf",
     QRectF(QPointF(0.000, 0.000), QPointF(1.000, 1.000)),
     {{{0.50, 0.50}, QColor(255, 0, 0)},
      {{0.50, 0.10}, QColor(255, 0, 0)},
      {{0.03, 0.03}, white},
      {{0.97, 0.97}, white}}},
};

// As shares of the image's width and height; empty when nothing is drawn.
QRectF drawnBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (std::min({colour.red(), colour.green(), colour.blue()}) < 200)
                box |= QRect(x, y, 1, 1);
        }
    return QRectF(double(box.left()) / image.width(), double(box.top()) / image.height(),
                  double(box.width()) / image.width(), double(box.height()) / image.height());
}

void PrintTo(const CorpusCase& c, std::ostream* out) {
    *out << c.file;
}

class WmfCorpus : public testing::TestWithParam<CorpusCase> {};

TEST_P(WmfCorpus, FillsThePictureAsLibwmfDrawsIt) {
    const CorpusCase& c = GetParam();
    const QByteArray bytes = pictureFixture(QStringLiteral("wmf/") + QLatin1String(c.file));
    ASSERT_FALSE(bytes.isEmpty()) << c.file;
    const PictureLoad load = decodeWmf(bytes, {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    const QRectF drawn = drawnBox(load.image);
    ASSERT_FALSE(drawn.isEmpty()) << "nothing drawn";
    EXPECT_NEAR(drawn.left(), c.drawnBox.left(), boxTolerance);
    EXPECT_NEAR(drawn.top(), c.drawnBox.top(), boxTolerance);
    EXPECT_NEAR(drawn.right(), c.drawnBox.right(), boxTolerance);
    EXPECT_NEAR(drawn.bottom(), c.drawnBox.bottom(), boxTolerance);
    const QImage& image = load.image;
    for (const ColourAt& expected : c.colours) {
        const QPoint at = pointAtShare(image, expected.share);
        EXPECT_TRUE(pixelNear(image, at, expected.colour, colourTolerance));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WmfCorpus, testing::ValuesIn(corpusCases), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.file);
    return name.remove(QStringLiteral(".wmf")).toStdString();
});

} // namespace
