#include "CsvEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Sample {
    const char* what;
    std::string bytes;
    CsvEncoding encoding;
};

TEST(CsvEncoding, OnlyTheMarkOrStrictUtf8MeansUtf8) {
    const std::vector<Sample> cases = {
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
    for (const Sample& c : cases)
        EXPECT_EQ(detectCsvEncoding(c.bytes), c.encoding) << c.what;
}

} // namespace
