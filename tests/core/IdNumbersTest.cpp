/*
 * Checks how card IDs, written as a code, a spaced hyphen and a number, are read, built, counted
 * and renumbered against a main table whose column 0 holds a kind and column 1 its code. The last
 * test holds reassignIDs to the row-by-row literalReassignIDs on random catalogues.
 */
#include "core/IdNumbers.h"

#include "core/Headings.h"
#include "tests/core/LiteralAlgorithms.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct KindRow {
    const char* kind;
    const char* code;
};

// Entries start at row 1, below the headings, and the rest of the 20 rows stay empty.
CategoryTable mainTableWith(std::initializer_list<KindRow> rows) {
    CategoryTable table;
    writeHeadings(table, headings::mainTable);
    table.setRowCount(20);
    int row = 1;
    for (const auto& entry : rows) {
        table.setCell(0, row, entry.kind);
        table.setCell(1, row, entry.code);
        ++row;
    }
    return table;
}

CardList cardsWith(std::initializer_list<std::pair<const char*, const char*>> kindAndId) {
    CardList list;
    for (const auto& [kind, id] : kindAndId) {
        auto card = std::make_shared<TCard>();
        card->Kind = kind;
        card->ID = id;
        list.append(card);
    }
    return list;
}

// A bare hyphen or no separator gives an empty code, and only the text before the first separator
// counts.
TEST(GetCodeFromText, TakesTheBytesBeforeTheFirstSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"T12", ""},
        {" - 3", ""},
        {"A - B - 3", "A"},
        {"A-3", ""},
        {"JK - 1", "JK"},
        {"\x83\x5c - 2", "\x83\x5c"},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(getCodeFromText(text), code) << text;
}

TEST(GetIDForm, JoinsCodeSeparatorAndPlainDecimal) {
    EXPECT_EQ(getIDForm("T", 12), "T - 12");
    EXPECT_EQ(getIDForm("", 1), " - 1");
}

// K's last row gives code Q, and two stored IDs carry it, so the result is Q - 3. An empty kind
// gives nothing. An unknown kind takes an empty code, which the one empty ID matches, so the
// result is " - 2".
TEST(GetIDNum, CountsStoredNumbersOfTheLastRowsCode) {
    const CategoryTable table = mainTableWith({{"A", "X"}, {"K", "P"}, {"B", "Y"}, {"K", "Q"}});
    const CardList cards = cardsWith({{"", "Q - 1"}, {"", "P - 1"}, {"", "Q - 7"}, {"", ""}});
    EXPECT_EQ(getIDNum(cards, table, "K"), "Q - 3");
    EXPECT_EQ(getIDNum(cards, table, ""), "");
    EXPECT_EQ(getIDNum(cards, table, "missing"), " - 2");
}

// The result is the count plus one, not the next free number: T - 4 both times, though in the
// second case T - 4 is already taken.
TEST(GetIDNum, IsTheCountPlusOneEvenWithGapsOrDuplicates) {
    const CategoryTable table = mainTableWith({{"K", "T"}});
    EXPECT_EQ(getIDNum(cardsWith({{"K", "T - 1"}, {"K", "T - 2"}, {"K", "T - 5"}}), table, "K"),
              "T - 4");
    EXPECT_EQ(getIDNum(cardsWith({{"K", "T - 1"}, {"K", "T - 2"}, {"K", "T - 4"}}), table, "K"),
              "T - 4");
}

// Only K's first row, with code P, counts, so P - 99 matches and Q - 1 differs. X-1 lacks the
// spaced separator, so its code is not X.
TEST(IsKindDifferent, ComparesWithTheFirstRowHoldingTheKind) {
    const CategoryTable table = mainTableWith({{"A", "X"}, {"K", "P"}, {"B", "Y"}, {"K", "Q"}});
    struct Case {
        const char* kind;
        const char* id;
        bool different;
    } cases[] = {
        {"", "P - 1", true},     {"K", "", true},
        {"none", "P - 1", true}, {headings::mainTable[0].data(), "P - 1", true},
        {"K", "Q - 1", true},    {"K", "P - 1", false},
        {"K", "P - 99", false},  {"A", "X-1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isKindDifferent(table, c.kind, c.id), c.different) << c.kind << " / " << c.id;
}

// K cards are numbered under Q, the code from K's later row, in list order. Z keeps its ID, and
// the empty kind matches the table's empty rows, so it takes an empty code.
TEST(ReassignIDs, NumbersEachKindInCatalogueOrderAndLeavesUnknownKinds) {
    const CategoryTable table = mainTableWith({{"K", "P"}, {"L", "M"}, {"K", "Q"}});
    const CardList cards =
        cardsWith({{"K", "x"}, {"L", "x"}, {"Z", "keep"}, {"K", "x"}, {"", "x"}, {"L", "x"}});
    reassignIDs(cards, table);
    const char* expected[] = {"Q - 1", "M - 1", "keep", "Q - 2", " - 1", "M - 2"};
    for (int i = 0; i < cards.count(); ++i)
        EXPECT_EQ(cards.item(i)->ID, expected[i]) << i;
}

// P - 1 and M - 2 are already right and raise no call. P - 9 is the second K card, so it becomes P
// - 2.
TEST(ReassignIDs, TellsEachCardWhoseIdReallyChangesBeforeItChanges) {
    const CategoryTable table = mainTableWith({{"K", "P"}, {"L", "M"}});
    const CardList cards =
        cardsWith({{"K", "P - 1"}, {"L", "x"}, {"Z", "keep"}, {"K", "P - 9"}, {"L", "M - 2"}});
    std::vector<std::string> told;
    reassignIDs(cards, table, [&](int index, std::string_view oldId, std::string_view newId) {
        told.push_back(std::to_string(index) + ": " + std::string(oldId) + " > " +
                       std::string(newId));
    });
    const std::vector<std::string> expected = {"1: x > M - 1", "3: P - 9 > P - 2"};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(cards.item(3)->ID, "P - 2");
}

TEST(ReassignIDs, MatchesTheRowByRowRenumberingOnRandomCatalogues) {
    // The fixed seed makes every round repeatable.
    std::mt19937 random(7);
    const char* kinds[] = {"", "A", "B", "C", "D"};
    const char* codes[] = {"", "a", "b", "c"};
    for (int round = 0; round < 200; ++round) {
        CategoryTable table;
        table.setRowCount(3 + static_cast<int>(random() % 8));
        for (int row = 1; row < table.rowCount(); ++row) {
            table.setCell(0, row, kinds[random() % 5]);
            table.setCell(1, row, codes[random() % 4]);
        }
        CardList fast, literal;
        const int cardCount = static_cast<int>(random() % 30);
        for (int i = 0; i < cardCount; ++i) {
            auto card = std::make_shared<TCard>();
            card->Kind = kinds[random() % 5];
            card->ID = "old " + std::to_string(i);
            fast.append(card);
            // Each card is copied, not shared, because both algorithms write IDs into their cards.
            literal.append(std::make_shared<TCard>(*card));
        }
        reassignIDs(fast, table);
        literalReassignIDs(literal, table);
        for (int i = 0; i < cardCount; ++i)
            ASSERT_EQ(fast.item(i)->ID, literal.item(i)->ID) << "round " << round << " card " << i;
    }
}

} // namespace
