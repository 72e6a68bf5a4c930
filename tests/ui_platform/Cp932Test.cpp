/*
 * Checks the CP932 codec. fromCp932 decodes bytes to text. toCp932 encodes text to bytes,
 * returning no value when a character cannot be held. The file also tests cp932ByteLength,
 * fitsCp932 and toCp932DroppingUnencodable. The cases cover byte sequences that survive a round
 * trip unchanged, and duplicate code points that encode back in one fixed form. Other cases cover
 * undecodable bytes, each replaced by a mark while decoding goes on, and characters the encoding
 * cannot hold, which are refused or dropped.
 */
#include "ui/encoding/Cp932.h"

#include <gtest/gtest.h>

namespace {

struct Sample {
    const char* what;
    std::string bytes;
    QString text;
};

// Byte sequences that decode and encode back unchanged.
const Sample roundTrips[] = {
    {"ASCII", "Coat 12", QStringLiteral("Coat 12")},
    {"control codes", "a\tb\r\nc\x01", QStringLiteral("a\tb\r\nc\x01")},
    {"hiragana", "\x82\xa0\x82\xa2", QStringLiteral("あい")},
    {"half-width katakana", "\xb1\xb2\xdf", QStringLiteral("ｱｲﾟ")},
    {"second byte 0x5C", "\x83\x5c\x95\x5c", QStringLiteral("ソ表")},
    {"backslash and tilde stay ASCII", "\\~", QStringLiteral("\\~")},
    {"NEC special", "\x87\x54", QStringLiteral("Ⅰ")},
    {"full-width tilde", "\x81\x60", QStringLiteral("～")},
    {"user-defined area", "\xf0\x40", QString(QChar(0xE000))},
    {"empty", "", QString()},
};

TEST(Cp932, DecodesAndEncodesBackUnchanged) {
    for (const Sample& sample : roundTrips) {
        SCOPED_TRACE(sample.what);
        EXPECT_EQ(fromCp932(sample.bytes), sample.text);
        EXPECT_EQ(toCp932(sample.text), sample.bytes);
        // The byte length of a text must match the size of its encoding.
        EXPECT_EQ(cp932ByteLength(sample.text), static_cast<int>(sample.bytes.size()));
    }
}

TEST(Cp932, DuplicateCodePointsEncodeAsTheirNecForm) {
    EXPECT_EQ(fromCp932("\xfa\x4a"), QStringLiteral("Ⅰ"));
    // Both byte forms decode to the same character, and encoding chooses the 87 54 form.
    EXPECT_EQ(toCp932(fromCp932("\xfa\x4a")), "\x87\x54");
}

TEST(Cp932, MarksEveryUndecodableByteAndGoesOn) {
    const QString mark(QChar::ReplacementCharacter);
    const Sample cases[] = {
        {"lone lead byte at the end", "a\x82", QStringLiteral("a") + mark},
        {"bytes that start nothing", "\x80\xa0\xfd\xfe\xff", mark.repeated(5)},
        {"lead byte before ASCII keeps the ASCII", "\x82 b", mark + QStringLiteral(" b")},
        {"unassigned double byte", "\x85\x40", mark + QStringLiteral("@")},
        {"decoding goes on", "\xa0\x82\xa0", mark + QStringLiteral("あ")},
    };
    for (const Sample& sample : cases) {
        SCOPED_TRACE(sample.what);
        EXPECT_EQ(fromCp932(sample.bytes), sample.text);
    }
}

TEST(Cp932, RefusesWhatItCannotHold) {
    const QString cannot[] = {
        QStringLiteral("𠮷"),   QStringLiteral("a😀"), QString(QChar::ReplacementCharacter),
        QStringLiteral("é"),
        QString(QChar(0xD800)), // a lone surrogate
    };
    for (const QString& text : cannot) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(toCp932(text).has_value());
        EXPECT_FALSE(fitsCp932(text));
    }
    EXPECT_TRUE(fitsCp932(QStringLiteral("表ｱa")));
}

TEST(Cp932, DroppingLeavesOutOnlyWhatItCannotHold) {
    const QString text = QStringLiteral("a𠮷あ") + QChar(QChar::ReplacementCharacter) +
                         QStringLiteral("😀ｱ") + QChar(0xDC00);
    // Only a, あ and ｱ survive: 1 + 2 + 1 bytes, and cp932ByteLength counts the same 4 bytes.
    EXPECT_EQ(toCp932DroppingUnencodable(text), "a\x82\xa0\xb1");
    EXPECT_EQ(cp932ByteLength(text), 4);
}

} // namespace
