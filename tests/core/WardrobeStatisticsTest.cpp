/*
 * Checks how price text is read as a yen amount and how blank prices are told apart. It also
 * checks how cards are counted per field value and how their prices are summed and averaged
 * without overflow.
 */
#include "core/WardrobeStatistics.h"
#include "core/ListTool.h"
#include "core/PriceReading.h"
#include "tests/support/Cp932FromUtf8.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The readers work on CP932 bytes, so Japanese literals are converted first.
std::string sj(const char* utf8) {
    return cp932FromUtf8(utf8);
}

struct PriceCase {
    std::string text;
    std::optional<std::int64_t> amount;
};

// Accepted are digits, ASCII or full-width, with optional thousands commas, surrounding spaces, a
// leading yen sign and a trailing 円. Anything else, a misplaced comma, or a value past the int64
// maximum gives nullopt.
TEST(PriceReading, ReadsTheAmountsPeopleWriteAndNothingElse) {
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const PriceCase cases[] = {
        {"12800", 12800},
        {"0", 0},
        {"0012", 12},
        {"12,800", 12800},
        {"12,800,000", 12800000},
        {"  12800  ", 12800},
        {"\\12,800", 12800}, // the ASCII yen sign
        {"\\ 12800", 12800},
        {sj("￥１２，８００"), 12800},
        {sj("１２８００円"), 12800},
        {sj("　１２，８００ 円　"), 12800},
        {sj("￥12,800円"), 12800},
        {sj("1２,８00"), 12800}, // ASCII and full-width mixed
        {std::to_string(largest), largest},
        // Not an amount
        {"", std::nullopt},
        {sj("　"), std::nullopt},
        {sj("円"), std::nullopt},
        {"\\", std::nullopt},
        {sj("不明"), std::nullopt},
        {sj("約3000円"), std::nullopt},
        {sj("1万円"), std::nullopt},
        {"12800.5", std::nullopt},
        {"-500", std::nullopt},
        {"1 000", std::nullopt},
        {"12800\\", std::nullopt},
        {sj("円12800"), std::nullopt},
        {"12800 yen", std::nullopt},
        // Commas that do not group thousands
        {"1,00", std::nullopt},
        {"1234,567", std::nullopt},
        {"12,8000", std::nullopt},
        {",800", std::nullopt},
        {"800,", std::nullopt},
        {"1,,000", std::nullopt},
        {"1,000,00", std::nullopt},
        // Too large for 64 bits
        {"9223372036854775808", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        // A double-byte character whose second byte is the ASCII yen sign: 表
        {"\x95\x5c"
         "100",
         std::nullopt},
        // A lead byte with nothing after it
        {"100\x82", std::nullopt},
    };
    for (const PriceCase& c : cases)
        EXPECT_EQ(readPrice(c.text), c.amount) << c.text;
}

// Blank means empty or only spaces of either width. Unreadable text such as 不明 or a lone yen sign
// is still written, not blank.
TEST(PriceReading, OnlyNothingOrSpacesIsNoPrice) {
    for (const std::string& blank : {std::string(), std::string("  "), sj("　 　")})
        EXPECT_TRUE(isBlankPrice(blank)) << blank;
    for (const std::string& written : {std::string("0"), std::string("\\"), sj("不明")})
        EXPECT_FALSE(isBlankPrice(written)) << written;
}

// Kinds are converted with sj, but prices are stored as given, so callers convert them.
CardList cardsOf(std::initializer_list<std::pair<const char*, std::string>> kindsAndPrices) {
    CardList cards;
    for (const auto& [kind, price] : kindsAndPrices) {
        newCard(cards);
        cards.item(cards.count() - 1)->Kind = sj(kind);
        cards.item(cards.count() - 1)->Price = price;
    }
    return cards;
}

// シャツ with 3 and コート with 2 lead. The empty kind and パンツ tie at 1, and the empty one comes first
// because it appears first, at card 1.
TEST(WardrobeStatistics, CountsEachValueMostFrequentFirstTiesInOrderOfAppearance) {
    const CardList cards = cardsOf({{"シャツ", ""},
                                    {"", ""},
                                    {"コート", ""},
                                    {"シャツ", ""},
                                    {"パンツ", ""},
                                    {"コート", ""},
                                    {"シャツ", ""}});
    const std::vector<ValueCount> counts = countValues(cards, &TCard::Kind);
    const std::vector<std::pair<std::string, int>> expected = {
        {sj("シャツ"), 3}, {sj("コート"), 2}, {"", 1}, {sj("パンツ"), 1}};
    ASSERT_EQ(counts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(counts[i].value, expected[i].first) << i;
        EXPECT_EQ(counts[i].cards, expected[i].second) << i;
    }
}

TEST(WardrobeStatistics, NoCardsGiveNoValues) {
    EXPECT_TRUE(countValues(CardList(), &TCard::Season).empty());
}

// 1,000 + 2,500 + 500 = 4000 over 3 priced cards. The empty and full-width-space prices count as
// without a price, 不明 and 1,00 are unreadable, and 4000 / 3 rounds to 1333.
TEST(WardrobeStatistics, SumsTheReadablePricesAndCountsTheOthers) {
    const CardList cards = cardsOf({{"A", "1,000"},
                                    {"A", sj("２，５００円")},
                                    {"A", ""},
                                    {"A", sj("不明")},
                                    {"A", "\\ 500"},
                                    {"A", sj("　")},
                                    {"A", "1,00"}});
    const PriceSummary summary = summarizePrices(cards);
    EXPECT_EQ(summary.sum, 4000);
    EXPECT_EQ(summary.priced, 3);
    EXPECT_EQ(summary.withoutPrice, 2);
    EXPECT_EQ(summary.unreadable, 2);
    EXPECT_EQ(summary.average(), 1333);
}

// Halves round up: 10/4 = 2.5 gives 3 and 7/2 = 3.5 gives 4, while 9/4 = 2.25 gives 2. The maximum
// over 2 ends in .5, so it gives max / 2 + 1 without overflowing.
TEST(WardrobeStatistics, AverageRoundsToTheNearestYenAndIsAbsentWithoutPrices) {
    struct Case {
        std::int64_t sum;
        int priced;
        std::optional<std::int64_t> average;
    };
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {0, 0, std::nullopt},          {10, 4, 3}, {9, 4, 2}, {7, 2, 4}, {largest, 1, largest},
        {largest, 2, largest / 2 + 1},
    };
    for (const Case& c : cases) {
        PriceSummary summary;
        summary.sum = c.sum;
        summary.priced = c.priced;
        EXPECT_EQ(summary.average(), c.average) << c.sum << " / " << c.priced;
    }
}

// Max − 10 plus 11 would pass the int64 maximum, so 11 is counted as unreadable. Adding 10 then
// reaches the maximum exactly, with 2 priced cards.
TEST(WardrobeStatistics, APriceThatWouldOverflowTheSumIsCountedAsUnreadable) {
    const std::string largest = std::to_string(std::numeric_limits<std::int64_t>::max() - 10);
    const PriceSummary summary =
        summarizePrices(cardsOf({{"A", largest}, {"A", "11"}, {"A", "10"}}));
    EXPECT_EQ(summary.sum, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(summary.priced, 2);
    EXPECT_EQ(summary.unreadable, 1);
}

} // namespace
