/*
 * Checks the two UTF-8 tests the CSV reader relies on. detectCsvEncoding takes the mark, or a
 * large enough share of valid sequences, as UTF-8. isValidUtf8 rejects any bad sequence at all.
 * The samples cover overlong forms, surrogates, code points beyond U+10FFFF, lone continuation
 * bytes and characters cut off at the end.
 */
#include "ui/exchange/CsvEncoding.h"
#include "tests/support/Cp932FromUtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Sample {
    const char* what;
    std::string bytes;
    CsvEncoding encoding;
};

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A stray byte or a file cut short leaves UTF-8 text UTF-8; text whose
// non-ASCII bytes are mostly no UTF-8 is Shift-JIS.
TEST(CsvEncoding, TheMarkOrAShareOfValidSequencesMeansUtf8) {
    // Two hundred copies make one stray byte, or a cut final character, a small share of the
    // non-ASCII bytes. In the short samples below, the same single fault makes the text Shift-JIS.
    const std::string longUtf8 = repeated("紺のニット,1,\r\n", 200);
    const std::vector<Sample> cases = {
        {"a long UTF-8 text with one bad byte", longUtf8 + "\xFF" + longUtf8, CsvEncoding::utf8},
        {"a long UTF-8 text cut inside its last character", longUtf8 + "\xE7\xB4",
         CsvEncoding::utf8},
        {"long Shift-JIS text", repeated(cp932FromUtf8("紺のニット,1,\r\n"), 200),
         CsvEncoding::shiftJis},
        {"Shift-JIS with half-width katakana", repeated(cp932FromUtf8("ﾃﾞﾆﾑのｼｬﾂ,ﾄｱ,\r\n"), 50),
         CsvEncoding::shiftJis},
        {"ASCII", "name,1\r\n", CsvEncoding::utf8},
        {"two, three and four bytes", "\xC3\xA9\xE7\xB4\xBA\xF0\x9F\x91\x95", CsvEncoding::utf8},
        {"the last code point", "\xF4\x8F\xBF\xBF", CsvEncoding::utf8},
        {"the mark before Shift-JIS bytes", "\xEF\xBB\xBF\x8d\xbc", CsvEncoding::utf8},
        {"Shift-JIS kanji", "\x8d\xbc\x82\xcc\x83\x6a\x83\x62\x83\x67", CsvEncoding::shiftJis},
        {"half-width katakana", "\xbc\xac\xc2", CsvEncoding::shiftJis},
        {"an overlong slash", "\xC0\xAF", CsvEncoding::shiftJis},
        {"an overlong three-byte form", "\xE0\x80\xAF", CsvEncoding::shiftJis},
        {"a surrogate", "\xED\xA0\x80", CsvEncoding::shiftJis},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", CsvEncoding::shiftJis},
        {"a lone continuation byte", "a\x80", CsvEncoding::shiftJis},
        {"a character cut at the end", "a\xE7\xB4", CsvEncoding::shiftJis},
    };
    // The mark decides for UTF-8 even when the bytes after it are Shift-JIS.
    for (const Sample& c : cases)
        EXPECT_EQ(detectCsvEncoding(c.bytes), c.encoding) << c.what;
}

// Unlike detection, validity allows no share of errors: one bad or truncated sequence anywhere
// makes the whole text invalid.
TEST(CsvEncoding, ValidUtf8IsStrictThroughout) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain", true},         {"紺のニット👕", true}, {"\xC0\xAF", false},
        {"\xED\xA0\x80", false}, {"ok\xE7\xB4", false}, {"ok\xFF ok", false},
    };
    for (const auto& [bytes, valid] : cases)
        EXPECT_EQ(isValidUtf8(bytes), valid) << bytes;
}

} // namespace
