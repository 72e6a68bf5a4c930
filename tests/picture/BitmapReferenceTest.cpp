// Bitmaps from other projects' test suites against the pictures they must
// show. The references were made once from each bitmap by a separate reader
// (bmpsuite's files by a short script that scales each mask's value by
// 255 / largest value, palette ones by ImageMagick 6.9) and checked against
// the projects' own reference pictures: bmpsuite's html/*.png to within one
// level, image-rs's tests/reference/bmp/images/*.png exactly. The README
// beside the files names their origins.
#include "tests/picture/PictureTestHelpers.h"
#include "ui/picture/PictureDecoders.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

QByteArray fixture(const QString& name) {
    return pictureFixture(QStringLiteral("bmp/") + name);
}

// Pictures with alpha are drawn over the panel's background, so what shows is
// each channel times alpha: that is compared, with alpha itself, and a colour
// under a fully transparent pixel does not count.
testing::AssertionResult showsLike(const QImage& decoded, const QImage& reference, int tolerance) {
    if (decoded.size() != reference.size())
        return testing::AssertionFailure() << "size " << decoded.width() << "x" << decoded.height();
    const QImage seen = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage wanted = reference.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb a = seen.pixel(x, y);
            const QRgb b = wanted.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (difference > tolerance)
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is #" << std::hex << a << ", not #" << b;
        }
    return testing::AssertionSuccess();
}

TEST(BitmapReference, BitmapsFromOtherSuitesShowAsTheirReferences) {
    const char* const names[] = {// bmpsuite: channels of unusual widths, 1 to 18 bits.
                                 "rgb16-231", "rgb16-3103", "rgba16-1924", "rgb32-111110",
                                 "rgb32-7187", "rgba32-61754", "rgba32-81284",
                                 // bmpsuite: alpha from BI_ALPHABITFIELDS, spare bits that are not
                                 // alpha, the 52- and 56-byte headers.
                                 "rgba32abf", "rgb32fakealpha", "rgb32h52", "rgba32h56",
                                 // bmpsuite's good files go on showing.
                                 "rgb16-565", "pal8v5",
                                 // image-rs: 52- and 56-byte headers, both row orders.
                                 "V3_A1_R5_G5_B5", "V3_A1_R5_G5_B5_Top_Down", "V3_A4_R4_G4_B4",
                                 "V3_A4_R4_G4_B4_Top_Down", "V3_R5_G6_B5", "V3_R5_G6_B5_Top_Down",
                                 "V3_X4_R4_G4_B4", "V3_X4_R4_G4_B4_Top_Down", "V3_X8_R8_G8_B8",
                                 "V3_X8_R8_G8_B8_Top_Down"};
    for (const char* name : names) {
        const QByteArray bitmap = fixture(QString::fromLatin1(name) + ".bmp");
        const QImage reference = QImage::fromData(fixture(QString::fromLatin1(name) + ".png"));
        ASSERT_FALSE(bitmap.isEmpty()) << name;
        ASSERT_FALSE(reference.isNull()) << name;
        const PictureLoad load = decodeBitmap(bitmap);
        EXPECT_TRUE(load.ok()) << name << ": " << load.error.toStdString();
        EXPECT_TRUE(showsLike(load.image, reference, 2)) << name;
    }
}

} // namespace
