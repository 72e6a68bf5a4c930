#include "CardsFromCsv.h"
#include "Cp932FromUtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A row of 23 fields, the name first and the memo (the 16th) given.
std::string row(const std::string& name, const std::string& memo = "") {
    std::string fields = name + ",1,,";
    for (int i = 4; i <= 15; ++i)
        fields += i == 4 ? "" : ",";
    fields += "," + memo;
    for (int i = 17; i <= 23; ++i)
        fields += ",";
    return fields + "\r\n";
}

TEST(CardsFromCsv, TheRowHelperMakesTwentyThreeFields) {
    const CardsFromCsv read = readCardsFromCsv(row("x", "m"));
    ASSERT_EQ(read.cards.size(), 1u);
    EXPECT_EQ(read.cards[0]->Name, "x");
    EXPECT_EQ(read.cards[0]->Memo, "m");
}

struct BadRow {
    const char* what;
    std::string row;
    const char* reason;
};

// Each bad row stands between two good ones: it is left out whole, named by
// its line, and the rows around it still make their cards.
TEST(CardsFromCsv, EachKindOfBadRowIsNamedByItsLineAndLeftOut) {
    const std::vector<BadRow> cases = {
        {"too few fields", "a,b,c\r\n", "項目が 3 個あります（23 個のはずです）"},
        {"too many fields", row("x").insert(0, "extra,"),
         "項目が 24 個あります（23 個のはずです）"},
        {"a character Shift-JIS lacks", row("シャツ👕"),
         "「品名」に Shift-JIS で表せない文字があります"},
        {"a name too long", row(std::string(256, 'n')), "「品名」が長すぎます（255 バイトまで）"},
        {"a memo too long", row("x", std::string(4001, 'm')),
         "「メモ」が長すぎます（4000 バイトまで）"},
        {"a zero byte", row(std::string("a\0b", 3)), "「品名」に使えない文字（NUL）があります"},
        {"a quote never closed", "\"open,\r\n", "引用符の閉じ方が正しくありません"},
    };
    for (const BadRow& c : cases) {
        const std::string csv = row("前", "\"一\r\n二\"") + c.row + row("後");
        const CardsFromCsv read = readCardsFromCsv("\xEF\xBB\xBF" + csv);
        ASSERT_EQ(read.problems.size(), 1u) << c.what;
        EXPECT_EQ(describe(read.problems[0]).toStdString(), "3 行目：" + std::string(c.reason))
            << c.what;
        const std::size_t expectedCards = std::string(c.what) == "a quote never closed" ? 1 : 2;
        ASSERT_EQ(read.cards.size(), expectedCards) << c.what;
        EXPECT_EQ(read.cards[0]->Name, cp932FromUtf8("前"));
        EXPECT_EQ(read.cards[0]->Memo, cp932FromUtf8("一\r\n二"));
        if (expectedCards == 2) {
            EXPECT_EQ(read.cards[1]->Name, cp932FromUtf8("後")) << c.what;
        }
    }
}

TEST(CardsFromCsv, TextsAtTheirFieldsLimitAreTaken) {
    const CardsFromCsv read = readCardsFromCsv(row(std::string(255, 'n'), std::string(4000, 'm')));
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.cards.size(), 1u);
    EXPECT_EQ(read.cards[0]->Name.size(), 255u);
    EXPECT_EQ(read.cards[0]->Memo.size(), 4000u);
}

struct Detection {
    const char* what;
    std::string bytes;
    CsvEncoding encoding;
    bool headingRow;
};

TEST(CardsFromCsv, TheEncodingIsToldByTheMarkOrByValidity) {
    const std::string shiftJisName = cp932FromUtf8("紺のニット");
    const std::vector<Detection> cases = {
        {"UTF-8 with the mark", "\xEF\xBB\xBF" + row("紺のニット"), CsvEncoding::utf8, false},
        {"UTF-8 without it", row("紺のニット"), CsvEncoding::utf8, false},
        {"Shift-JIS", row(shiftJisName), CsvEncoding::shiftJis, false},
    };
    for (const Detection& c : cases) {
        const CardsFromCsv read = readCardsFromCsv(c.bytes);
        EXPECT_EQ(read.encoding, c.encoding) << c.what;
        EXPECT_EQ(read.headingRow, c.headingRow) << c.what;
        ASSERT_EQ(read.cards.size(), 1u) << c.what;
        EXPECT_EQ(read.cards[0]->Name, shiftJisName) << c.what;
    }
}

// Only a first row naming every field as the program writes them is taken
// for headings; any other first row is a card like the rest.
TEST(CardsFromCsv, OnlyTheProgramsOwnHeadingsArePassedOver) {
    const std::string headings = "品名,通し番号,識別番号,種別,季節,保管場所,ステータス,"
                                 "入手方法,ブランド,素材,ランク,価格,クリーニング代,分類１,"
                                 "分類２,メモ,入手時期,画像ファイル,予備１,予備２,予備３,"
                                 "予備４,予備５\r\n";
    const CardsFromCsv named = readCardsFromCsv(headings + row("a"));
    EXPECT_TRUE(named.headingRow);
    EXPECT_EQ(named.cards.size(), 1u);

    const CardsFromCsv unnamed = readCardsFromCsv(row("品名") + row("a"));
    EXPECT_FALSE(unnamed.headingRow);
    EXPECT_EQ(unnamed.cards.size(), 2u);
}

} // namespace
