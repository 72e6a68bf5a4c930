/*
 * Counts how many cards hold each value of a field, and adds up the cards' prices while counting
 * blank and unreadable ones apart.
 */
#include "core/WardrobeStatistics.h"

#include "core/PriceReading.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

std::vector<ValueCount> countValues(const CardList& cards, CardMember field) {
    std::vector<ValueCount> counts;
    // The map gives each value's place in counts, so counts stays in order of first appearance;
    // its keys view the cards' texts.
    std::unordered_map<std::string_view, std::size_t> placeOf;
    for (const CardRef& card : cards) {
        const std::string_view value = (*card).*field;
        const auto [place, isNew] = placeOf.try_emplace(value, counts.size());
        if (isNew)
            counts.push_back({std::string(value), 0});
        ++counts[place->second].cards;
    }
    // The stable sort leaves values with equal counts in the order they were first seen.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const ValueCount& a, const ValueCount& b) { return a.cards > b.cards; });
    return counts;
}

std::optional<std::int64_t> PriceSummary::average() const {
    if (priced == 0)
        return std::nullopt;
    // Rounded half up without adding to the sum, which may be near the limit.
    const std::int64_t whole = sum / priced;
    const std::int64_t rest = sum % priced;
    // With sum 7 over 2, whole 3 and rest 1 give 2 ≥ 2, so 4; with 5 over 3, 1 and rest 2 give 4 ≥
    // 3, so 2.
    return 2 * rest >= priced ? whole + 1 : whole;
}

PriceSummary summarizePrices(const CardList& cards) {
    PriceSummary summary;
    for (const CardRef& card : cards) {
        const std::string_view price = card->Price;
        if (isBlankPrice(price)) {
            ++summary.withoutPrice;
            continue;
        }
        const std::optional<std::int64_t> amount = readPrice(price);
        // Tested before adding, so the sum never passes the largest int64; such a price counts as
        // unreadable.
        if (!amount || *amount > std::numeric_limits<std::int64_t>::max() - summary.sum) {
            ++summary.unreadable;
            continue;
        }
        summary.sum += *amount;
        ++summary.priced;
    }
    return summary;
}
