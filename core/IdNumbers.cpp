/*
 * Builds, reads and reassigns card IDs against the main table. getIDNum takes the code from
 * lastCodeOfKind and counts the cards whose ID already carries that code. isKindDifferent instead
 * looks up the first matching row through findRowByText. reassignIDs makes one pass over the table
 * to map each kind to its code and a counter, then one pass over the cards to hand out numbers.
 * Every table scan starts at row 1, so row 0 never supplies a kind or a code.
 */
#include "core/IdNumbers.h"

#include <charconv>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace {
constexpr std::string_view separator = " - ";
} // namespace

std::string getIDForm(const std::string& code, long long number) {
    std::string text = code;
    text += separator;
    text += std::to_string(number);
    return text;
}

std::string getCodeFromText(const std::string& idText) {
    return std::string(codePartOf(idText));
}

std::string_view codePartOf(std::string_view idText) {
    // Only the first separator counts, so "A - B - 3" gives the code "A".
    const auto at = idText.find(separator);
    if (at == std::string_view::npos)
        return {};
    return idText.substr(0, at);
}

int countCategory(const CardList& cardList, const std::string& code) {
    int count = 0;
    for (const auto& card : cardList)
        if (codePartOf(card->ID) == code)
            ++count;
    return count;
}

std::string getIDNum(const CardList& cardList, const CategoryTable& mainTable,
                     const std::string& kind) {
    if (kind.empty())
        return {};
    const std::string code = lastCodeOfKind(mainTable, kind);
    // The number is the count of cards already carrying the code, plus one: with two "AB - …"
    // cards the result is "AB - 3". A kind absent from the table gives an empty code, which
    // matches every ID with no code part.
    return getIDForm(code, countCategory(cardList, code) + 1LL);
}

std::string lastCodeOfKind(const CategoryTable& mainTable, const std::string& kind) {
    std::string code;
    // A later matching row overwrites an earlier one, so the last row wins.
    for (int row = 1; row < mainTable.rowCount(); ++row)
        if (mainTable.cell(kindColumn, row) == kind)
            code = mainTable.cell(codeColumn, row);
    return code;
}

bool isKindDifferent(const CategoryTable& mainTable, const std::string& kind,
                     const std::string& idText) {
    if (kind.empty() || idText.empty())
        return true;
    const int row = findRowByText(kind, mainTable, kindColumn);
    // Row 0 is taken as the kind not being found.
    if (row == 0)
        return true;
    return mainTable.cell(codeColumn, row) != getCodeFromText(idText);
}

void reassignIDs(const CardList& cardList, const CategoryTable& mainTable) {
    // An empty callback is never called, because the loop tests it first.
    reassignIDs(cardList, mainTable, {});
}

void reassignIDs(const CardList& cardList, const CategoryTable& mainTable,
                 const IdChanging& changing) {
    // Each row holding a kind renumbers that kind's cards from 1 in catalogue
    // order, so the last such row decides every number of the kind.
    struct KindNumbering {
        std::string code;
        long long next = 1;
    };
    std::unordered_map<std::string, KindNumbering> byKind;
    // A kind that no row holds gets no entry, so its cards are skipped below.
    for (int row = 1; row < mainTable.rowCount(); ++row)
        byKind[mainTable.cell(kindColumn, row)].code = mainTable.cell(codeColumn, row);

    // Large enough for any long long in decimal.
    char digits[24];
    int index = -1;
    for (const auto& card : cardList) {
        ++index;
        auto found = byKind.find(card->Kind);
        if (found == byKind.end())
            continue;
        // The counter advances even when the ID turns out unchanged, so each number is the card's
        // place among the cards of its kind.
        const auto end = std::to_chars(digits, std::end(digits), found->second.next++).ptr;
        std::string id;
        id.reserve(found->second.code.size() + separator.size() + (end - digits));
        id.append(found->second.code).append(separator).append(digits, end);
        if (card->ID == id)
            continue;
        // The callback runs before the assignment, so oldId still views the card's current ID. The
        // index counts every card, skipped ones included.
        if (changing)
            changing(index, card->ID, id);
        card->ID = std::move(id);
    }
}
