/*
 * Checks that each of the five predicates guarding the card field table notices its own kind of
 * hand-edit fault and no other. Each case copies cardFields into a Fields table, damages one entry
 * found through at, and runs every predicate on the result. The case's failingCheck names the one
 * predicate expected to return false, and the untouched table must pass all five.
 */
#include "core/CardFields.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Fields = card_field_checks::Table<cardFields.size()>;

// Turns a member into its row by measuring the pointer fieldOf returns from the start of
// cardFields, so the index also fits any copy of the same size.
std::size_t at(CardMember member) {
    return static_cast<std::size_t>(fieldOf(member) - cardFields.data());
}

bool eachMemberOnce(const Fields& fields) {
    return card_field_checks::membersDistinct(fields);
}
bool eachFilePositionOnce(const Fields& fields) {
    // Besides the numbering check, the count fieldsWith gives for filePosition against 0 must
    // equal the table size; the case that sets a position to 0 is expected to fail here.
    return card_field_checks::numberedOnceEach(fields, &CardField::filePosition, 0, 1) &&
           card_field_checks::fieldsWith(fields, &CardField::filePosition, 0) ==
               static_cast<int>(fields.size());
}
bool eachSelectorOnce(const Fields& fields) {
    return card_field_checks::numberedOnceEach(fields, &CardField::selector, selector::none, 0);
}
bool eachListColumnOnce(const Fields& fields) {
    return card_field_checks::numberedOnceEach(fields, &CardField::resultListColumn, 0, 1);
}
bool choicesFromATableColumn(const Fields& fields) {
    return card_field_checks::choicesWellFormed(fields);
}

} // namespace

// The checks the field table compiles against, each given the table with one
// fault a hand edit could make: the fault is caught, and only by its check.
TEST(CardFieldTable, EveryFaultAHandEditCanMakeIsCaught) {
    // failingCheck counts in this order, so moving a predicate means renumbering every case.
    const std::function<bool(const Fields&)> checks[] = {eachMemberOnce, eachFilePositionOnce,
                                                         eachSelectorOnce, eachListColumnOnce,
                                                         choicesFromATableColumn};
    const struct {
        const char* fault;
        std::function<void(Fields&)> make;
        int failingCheck; // index into checks; -1 for the table as it is
    } cases[] = {
        {"none", [](Fields&) {}, -1},
        {"a member given twice", [](Fields& f) { f[at(&TCard::Extra5)].member = &TCard::Extra4; },
         0},
        {"two fields at one file position",
         [](Fields& f) { f[at(&TCard::Extra5)].filePosition = 1; }, 1},
        {"a file position skipped", [](Fields& f) { f[at(&TCard::Extra5)].filePosition = 24; }, 1},
        {"a field without a file position",
         [](Fields& f) { f[at(&TCard::Extra5)].filePosition = 0; }, 1},
        {"a selector given twice",
         [](Fields& f) { f[at(&TCard::Season)].selector = selector::kind; }, 2},
        {"a selector skipped", [](Fields& f) { f[at(&TCard::Cteg2)].selector = 9; }, 2},
        {"a list column given twice", [](Fields& f) { f[at(&TCard::Season)].resultListColumn = 2; },
         3},
        {"a list column skipped", [](Fields& f) { f[at(&TCard::Brand)].resultListColumn = 8; }, 3},
        {"choices from a table without a column",
         [](Fields& f) { f[at(&TCard::Kind)].choiceColumn = -1; }, 4},
        {"a column without a table", [](Fields& f) { f[at(&TCard::Price)].choiceColumn = 2; }, 4},
        {"a column beyond the table's six", [](Fields& f) { f[at(&TCard::Kind)].choiceColumn = 6; },
         4},
    };
    // Each case starts from a fresh copy, so one fault never leaks into the next case.
    for (const auto& c : cases) {
        Fields fields = cardFields;
        c.make(fields);
        // A failingCheck of -1 matches no index, so every check must pass on the unedited table.
        for (int check = 0; check < static_cast<int>(std::size(checks)); ++check)
            EXPECT_EQ(checks[check](fields), check != c.failingCheck)
                << c.fault << ", check " << check;
    }
}
