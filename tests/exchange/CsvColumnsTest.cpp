#include "ui/exchange/CsvColumns.h"
#include "tests/support/Cp932FromUtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CsvColumns, BlanksAroundAHeadingAreLeftAsideAndOnlyThose) {
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {cp932FromUtf8(" \t品名 "), cp932FromUtf8("品名")},
        {cp932FromUtf8("　品名　"), cp932FromUtf8("品名")}, // full-width spaces
        {cp932FromUtf8("品　名"), cp932FromUtf8("品　名")},
        {"   ", ""},
        {"", ""},
        // A double-byte character whose second byte is a space, or the
        // first byte of the full-width space, is no blank.
        {"a\x83\x20", "a\x83\x20"},
        {"\x88\x81\x40", "\x88\x81\x40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutSurroundingBlanks(c.text), c.kept) << c.text;
}

TEST(CsvColumns, AHeadingNamesTheFieldOfThatNameAsTheExportOrAUserWritesIt) {
    const struct {
        const char* heading;
        std::optional<int> field;
    } cases[] = {
        {"品名", 0},
        {" 種別 ", 3},
        {"メモ", 15},
        {"予備５", 22},
        {"品名 2", {}},
        {"ヒンメイ", {}},
        {"", {}},
        // names a user commonly gives them
        {"名前", 0},
        {"購入日", 16},
        {" 備考", 15},
        {"メーカー", 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldNamedBy(cp932FromUtf8(c.heading)), c.field) << c.heading;
}

std::vector<std::string> headings(std::initializer_list<const char*> texts) {
    std::vector<std::string> out;
    for (const char* text : texts)
        out.push_back(cp932FromUtf8(text));
    return out;
}

TEST(CsvColumns, TheFirstColumnNamingAFieldFillsIt) {
    const std::vector<std::string> row = headings({"種別", "サイズ", "品名", "種別", ""});
    EXPECT_EQ(columnsNamedBy(row, row.size()),
              (ColumnFields{3, columnLeftOut, 0, columnLeftOut, columnLeftOut}));
}

// A row of other width than a card's could be no card, so one name makes it
// headings; a row as wide as a card needs more than half of its texts to be
// names.
TEST(CsvColumns, ARowIsHeadingsWhenItNamesEnoughFields) {
    std::vector<std::string> cardWide = headings({"品名", "1"});
    cardWide.resize(23);
    std::vector<std::string> cardWideNamed = headings({"品名", "種別", "1"});
    cardWideNamed.resize(23);
    const struct {
        const char* what;
        std::vector<std::string> row;
        bool headings;
    } cases[] = {
        {"one name among others", headings({"サイズ", "品名", "色"}), true},
        {"no name", headings({"サイズ", "色"}), false},
        {"a card naming one field", cardWide, false},
        {"23 texts, most of them names", cardWideNamed, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(columnsNamedBy(c.row, c.row.size()).has_value(), c.headings) << c.what;
}

TEST(CsvColumns, AFieldChosenForAColumnLeavesTheColumnThatHadIt) {
    ColumnFields columns{0, 3, columnLeftOut};
    chooseColumnField(columns, 2, 3);
    EXPECT_EQ(columns, (ColumnFields{0, columnLeftOut, 3}));
    chooseColumnField(columns, 0, columnLeftOut);
    EXPECT_EQ(columns, (ColumnFields{columnLeftOut, columnLeftOut, 3}));
    EXPECT_TRUE(fillsAnyField(columns));
    chooseColumnField(columns, 2, columnLeftOut);
    EXPECT_FALSE(fillsAnyField(columns));
}

} // namespace
