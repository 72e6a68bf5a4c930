/*
 * Checks how readCardsFromCsv reads a sheet whose first row names its columns: the headings pick
 * the fields, a chosen column-to-field list can replace them, and a file with no headings falls
 * back to the 23 columns in field order. Each case builds its expected cards with cardWith and
 * compares them, through textsOf, with the texts of the cards read. It also compares the problems,
 * through describe, with the expected line texts. Expected texts go through cp932FromUtf8 because
 * the cards read hold Shift-JIS even when the file is UTF-8.
 */
#include "core/CardFields.h"
#include "tests/support/CardTexts.h"
#include "tests/support/Cp932FromUtf8.h"
#include "ui/exchange/CardsFromCsv.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The 23 texts of a card whose given fields (by heading) hold the given
// UTF-8 texts in Shift-JIS, every other field empty.
std::vector<std::string> cardWith(const std::map<std::string, std::string>& byHeading) {
    // One text per field, so the expected card has the same length as textsOf gives for a card
    // read.
    std::vector<std::string> texts(cardFields.size());
    for (const auto& [heading, text] : byHeading) {
        // Headings are looked up in Shift-JIS, the same way the reader matches them.
        const std::optional<int> field = fieldNamedBy(cp932FromUtf8(heading));
        EXPECT_TRUE(field) << heading;
        // An unknown heading has already failed the test above; value_or(0) only keeps the index
        // in range so the loop can go on.
        texts[static_cast<std::size_t>(field.value_or(0))] = cp932FromUtf8(text);
    }
    return texts;
}

struct Sheet {
    const char* what;
    std::string csv;
    std::vector<std::vector<std::string>> cards;
    // Empty by default, so most sheets expect no problem at all.
    std::vector<std::string> problems = {};
};

// A user's own sheet: its first row names the columns, in any order and any
// number, and each fills the field of its name; the rest stay empty.
TEST(CardsFromSheet, ColumnsFillTheFieldsTheirHeadingsName) {
    const std::vector<Sheet> sheets = {
        {"another order",
         "種別,品名,メモ\r\nシャツ,白いシャツ,\"綿\r\n長袖\"\r\n",
         {cardWith({{"種別", "シャツ"}, {"品名", "白いシャツ"}, {"メモ", "綿\r\n長袖"}})}},
        {"fewer columns",
         "品名,価格\r\nコート,12000\r\nマフラー,\r\n",
         {cardWith({{"品名", "コート"}, {"価格", "12000"}}), cardWith({{"品名", "マフラー"}})}},
        {"an unknown column",
         "品名,サイズ,ブランド\r\nニット,M,ユニクロ\r\n",
         {cardWith({{"品名", "ニット"}, {"ブランド", "ユニクロ"}})}},
        {"blanks around the headings",
         " 品名 ,　素材　\r\nシャツ, 麻 \r\n",
         {cardWith({{"品名", "シャツ"}, {"素材", " 麻 "}})}},
        {"names a user gives",
         "名前,購入日,備考\r\nシャツ,2024-04,綿\r\n",
         {cardWith({{"品名", "シャツ"}, {"入手時期", "2024-04"}, {"メモ", "綿"}})}},
        {"a heading twice", "品名,品名\r\n一,二\r\n", {cardWith({{"品名", "一"}})}},
        {"in Shift-JIS",
         cp932FromUtf8("季節,品名\r\n冬,コート\r\n"),
         {cardWith({{"季節", "冬"}, {"品名", "コート"}})}},
        {"a row of another width",
         "品名,季節\r\nA,B,C\r\nD,E\r\n",
         {cardWith({{"品名", "D"}, {"季節", "E"}})},
         {"2 行目：項目が 3 個あります（2 個のはずです）"}},
        {"a text too long for its field",
         "メモ,品名\r\nm," + std::string(256, 'n') + "\r\n",
         {},
         {"2 行目：「品名」が長すぎます（255 バイトまで）"}},
    };
    for (const Sheet& sheet : sheets) {
        const CardsFromCsv read = readCardsFromCsv(sheet.csv);
        // Every sheet here has at least one heading naming a field, so each must be taken for
        // headings.
        EXPECT_TRUE(read.headingRow) << sheet.what;
        std::vector<std::vector<std::string>> cards;
        for (const CardRef& card : read.cards)
            cards.push_back(textsOf(*card));
        EXPECT_EQ(cards, sheet.cards) << sheet.what;
        std::vector<std::string> problems;
        for (const CsvProblem& problem : read.problems)
            problems.push_back(describe(problem).toStdString());
        EXPECT_EQ(problems, sheet.problems) << sheet.what;
    }
}

TEST(CardsFromSheet, TheHeadingsAndTheFieldsTheyFillAreTold) {
    // The UTF-8 mark is skipped before the first heading.
    const CardsFromCsv read =
        readCardsFromCsv("\xEF\xBB\xBF 色 ,品名,種別\r\n紺,シャツ,トップス\r\n");
    ASSERT_TRUE(read.headingRow);
    // Headings are reported exactly as written, blanks included. " 色 " maps to no field, because
    // only 色、柄 names the colour field, so its column is columnLeftOut.
    EXPECT_EQ(read.columnHeadings,
              (std::vector<QString>{QStringLiteral(" 色 "), QStringLiteral("品名"),
                                    QStringLiteral("種別")}));
    EXPECT_EQ(read.columnFields, (ColumnFields{columnLeftOut, 0, 3}));
}

// The user's choice of fields overrides the names; a column left out fills
// nothing, and with every column left out no card is made.
TEST(CardsFromSheet, ColumnsFillTheFieldsChosen) {
    const std::string csv = "品名,サイズ,種別\r\nシャツ,M,トップス\r\n";
    const struct {
        const char* what;
        ColumnFields chosen;
        std::vector<std::vector<std::string>> cards;
    } cases[] = {
        {"an unknown column taken in",
         {0, 15, 3},
         {cardWith({{"品名", "シャツ"}, {"メモ", "M"}, {"種別", "トップス"}})}},
        {"a named column left out",
         {0, columnLeftOut, columnLeftOut},
         {cardWith({{"品名", "シャツ"}})}},
        {"every column left out", {columnLeftOut, columnLeftOut, columnLeftOut}, {}},
    };
    for (const auto& c : cases) {
        // The chosen list is used as given, even for a column whose heading names no field (サイズ
        // goes into field 15, the memo). The result reports it back unchanged.
        const CardsFromCsv read = readCardsFromCsv(csv, {.columnFields = c.chosen});
        EXPECT_EQ(read.columnFields, c.chosen) << c.what;
        std::vector<std::vector<std::string>> cards;
        for (const CardRef& card : read.cards)
            cards.push_back(textsOf(*card));
        EXPECT_EQ(cards, c.cards) << c.what;
        EXPECT_TRUE(read.problems.empty()) << c.what;
    }
}

// A file whose first row names no field keeps to the 23 columns in the
// fields' order, the first row a card like the rest.
TEST(CardsFromSheet, AFileWithoutHeadingsFillsTheFieldsInTurn) {
    std::string row;
    for (int i = 0; i < 23; ++i)
        row += (i ? "," : "") + std::string(1, static_cast<char>('a' + i));
    const CardsFromCsv positional = readCardsFromCsv(row + "\r\n");
    EXPECT_FALSE(positional.headingRow);
    ASSERT_EQ(positional.cards.size(), 1u);
    const std::vector<std::string> texts = textsOf(*positional.cards[0]);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], std::string(1, static_cast<char>('a' + i)));

    // Neither heading names a field, so the row is not headings. Both rows then have 2 fields
    // against the 23 expected, so both are left out and each one is a problem.
    const CardsFromCsv narrow = readCardsFromCsv("サイズ,色\r\nM,紺\r\n");
    EXPECT_FALSE(narrow.headingRow);
    EXPECT_TRUE(narrow.cards.empty());
    ASSERT_EQ(narrow.problems.size(), 2u);
    EXPECT_EQ(describe(narrow.problems[0]),
              QStringLiteral("1 行目：項目が 2 個あります（23 個のはずです）"));
}

} // namespace
