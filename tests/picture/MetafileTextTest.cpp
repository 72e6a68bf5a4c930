/*
 * Checks that text bytes in metafiles are read in the code page of their font's charset, and that
 * Japanese text in a WMF is drawn at its point and nowhere else. The first table feeds byte
 * strings and charset numbers to metafileText. The second writes a Shift-JIS font and one of two
 * text records with WmfWriter, decodes the file and counts dark pixels inside and around the
 * text's area.
 */
#include "ui/picture/MetafileText.h"
#include "tests/support/Cp932FromUtf8.h"
#include "tests/support/WmfWriter.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

namespace {

QByteArray shiftJis(const char* utf8) {
    return QByteArray::fromStdString(cp932FromUtf8(utf8));
}

struct TextCase {
    const char* name;
    QByteArray bytes;
    unsigned charset;
    QString text;
};

// Charset 128 is the Windows Shift-JIS charset and 0 the ANSI one, under which byte 0xE9 reads as
// é. The default charset 1 is expected to read as Shift-JIS too, half-width katakana included. A
// lead byte with no byte after it becomes U+FFFD.
const TextCase textCases[] = {
    {"ShiftJisCharset", shiftJis("画像の指定なし"), 128, QStringLiteral("画像の指定なし")},
    {"DefaultCharset", shiftJis("ﾊﾝｶｸ カナ"), 1, QStringLiteral("ﾊﾝｶｸ カナ")},
    {"AnsiCharset", QByteArray("caf\xe9"), 0, QStringLiteral("café")},
    {"LeadByteWithoutTrail", QByteArray("A\x93"), 128, QStringLiteral("A\uFFFD")},
};

class MetafileTextBytes : public testing::TestWithParam<TextCase> {};

TEST_P(MetafileTextBytes, ReadInTheCodePageOfTheFontsCharset) {
    EXPECT_EQ(metafileText(GetParam().bytes, GetParam().charset), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Charsets, MetafileTextBytes, testing::ValuesIn(textCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts pixels darker than mid-grey; the loops run to bottom() and right() inclusive, as QRect's
// edges are.
int darkPixels(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

// Text is drawn below and to the right of its point (the default alignment);
// the area holds two characters of 40 pixels whatever the font.
const QRect textArea(20, 20, 100, 50);

struct DrawnTextCase {
    const char* name;
    void (*write)(WmfWriter&, const QByteArray&);
};

const DrawnTextCase drawnTextCases[] = {
    {"TextOut",
     [](WmfWriter& wmf, const QByteArray& text) {
         wmf.textOut({20, 20}, text);
     }},
    {"ExtTextOutByteByByte",
     [](WmfWriter& wmf, const QByteArray& text) {
         // ExtTextOut carries one advance per byte, so 20 for each byte gives each two-byte
         // character 40 pixels.
         wmf.extTextOut({20, 20}, text, 20);
     }},
};

class WmfJapaneseText : public testing::TestWithParam<DrawnTextCase> {};

TEST_P(WmfJapaneseText, IsDrawnAtItsPointAndNowhereElse) {
    WmfWriter wmf(QRect(0, 0, 200, 120));
    // A height of -40 asks for characters 40 units high, as a negative height does in a Windows
    // font; the face name itself is stored in Shift-JIS, and select(0) then picks the font as
    // object 0.
    wmf.font(-40, 128, shiftJis("ＭＳ ゴシック"));
    wmf.select(0);
    GetParam().write(wmf, shiftJis("日本"));
    const PictureLoad load = decodeWmf(wmf.bytes(), {});
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    // More than 40 dark pixels in the area shows the text was drawn there; the area grown by 10
    // pixels holding every dark pixel of the image shows it was drawn nowhere else.
    EXPECT_GT(darkPixels(load.image, textArea), 40);
    const int inTotal = darkPixels(load.image, load.image.rect());
    EXPECT_EQ(darkPixels(load.image, textArea.adjusted(-10, -10, 10, 10)), inTotal);
}

INSTANTIATE_TEST_SUITE_P(Records, WmfJapaneseText, testing::ValuesIn(drawnTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
