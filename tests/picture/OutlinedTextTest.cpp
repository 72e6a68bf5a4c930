/*
 * Checks that drawTextStretchedSafely draws a row of black squares under ordinary, huge, uneven
 * and turned transforms without Qt logging any message, and draws nothing under a transform
 * holding NaN. Each case installs a message handler that collects Qt's messages only while the
 * painter draws. It then restores the previous handler and looks for any non-white pixel.
 */
#include "ui/picture/OutlinedText.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Qt's complaints while a case draws; a glyph FreeType could not render is
// one of them.
QStringList warnings;

// Keeps every message whatever its type, so any debug or warning output fails the case.
void keepWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    warnings << message;
}

// Any pixel short of pure white counts, so even faint anti-aliased edges show as ink.
bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 255)
                return true;
    return false;
}

struct StretchCase {
    const char* name;
    QTransform transform;
    bool drawn;
};

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The glyphs are 100 pixels high before the transformation, and the point
// each transformation brings to the middle of the image lies inside the
// fourth black square.
QTransform aroundTheFourthSquare(double turn, double sx, double sy) {
    // QTransform applies the last call first, so the text point (350, -40) becomes (0, 0), stays
    // there through the scale and the turn, and lands on the image centre (100, 100).
    return QTransform::fromTranslate(100, 100).rotate(turn).scale(sx, sy).translate(-350, 40);
}

// Scales of 1000 and 0.0004 stretch one direction 2.5 million times more than the other.
const StretchCase stretchCases[] = {
    {"Unstretched", aroundTheFourthSquare(0, 0.4, 0.4), true},
    {"LargeButEven", aroundTheFourthSquare(0, 3, 3), true},
    {"AlongTheLine", aroundTheFourthSquare(0, 1000, 0.0004), true},
    {"AcrossTheLine", aroundTheFourthSquare(0, 0.0004, 1000), true},
    {"StretchedAndTurned", aroundTheFourthSquare(30, 1000, 0.0004), true},
    {"NotANumber", QTransform(notANumber, 0, 0, 1, 0, 0), false},
};

class OutlinedText : public testing::TestWithParam<StretchCase> {};

TEST_P(OutlinedText, StretchedGlyphsAreDrawnWithoutFailingToRender) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QFont font;
    font.setPixelSize(100);
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    {
        // The painter lives in its own block so that it finishes drawing before the handler is
        // restored and the image is read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(GetParam().transform);
        painter.setPen(Qt::black);
        drawTextStretchedSafely(painter, font, QStringLiteral("■■■■■■■■"));
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(hasInk(image), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Transformations, OutlinedText, testing::ValuesIn(stretchCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
