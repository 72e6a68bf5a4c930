#include "core/ListSort.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

struct SortPlace {
    bool empty;
    int row; // the table row holding the value; past the table for any other
    // The first bytes of the text, most significant first and padded with
    // zero bytes (which no text holds): most comparisons end here, without
    // reaching for the text, which lies wherever its card was made.
    std::uint64_t head;
    std::string_view text;
    std::size_t card;
};

std::uint64_t headOf(std::string_view text) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < sizeof head; ++i)
        head = head << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0U);
    return head;
}

std::unordered_map<std::string_view, int> firstRowOfEachValue(const ListSortKey& key) {
    std::unordered_map<std::string_view, int> rows;
    if (!key.categoryOrder)
        return rows;
    const int last = lastUsedRow(*key.categoryOrder);
    for (int row = 1; row <= last; ++row)
        rows.try_emplace(key.categoryOrder->cell(key.column, row), row);
    return rows;
}

bool before(const SortPlace& a, const SortPlace& b) {
    if (a.row != b.row)
        return a.row < b.row;
    if (a.head != b.head)
        return a.head < b.head;
    // Equal heads: the texts share their first bytes, or are one short text.
    constexpr std::size_t headBytes = sizeof a.head;
    if (a.text.size() <= headBytes || b.text.size() <= headBytes)
        return a.text.size() < b.text.size();
    return a.text.substr(headBytes) < b.text.substr(headBytes);
}

// Counts a sort's comparisons, which stand for its steps, and tells them now
// and then; a stop asked for leaves the sort by this exception.
class ComparisonSteps {
public:
    struct Stopped {};

    ComparisonSteps(const SortSteps& steps, std::size_t cards)
        : steps_(steps), all_(cards * (std::bit_width(cards) + 1)), done_(cards) {}

    void compared() {
        if (steps_ && ++done_ % between == 0 && !steps_(std::min(done_, all_), all_))
            throw Stopped{};
    }

private:
    static constexpr std::size_t between = 1 << 16;
    const SortSteps& steps_;
    std::size_t all_;
    std::size_t done_;
};

} // namespace

ListSortKey listSortKeyFor(const CardField& field, const CategoryTable& mainTable,
                           const CategoryTable& expTable) {
    switch (field.choiceTable) {
    case ChoiceTable::main:
        return {field.member, &mainTable, field.choiceColumn};
    case ChoiceTable::extended:
        return {field.member, &expTable, field.choiceColumn};
    case ChoiceTable::none:
        break;
    }
    return {field.member, nullptr, 0};
}

bool sortViewBy(CardList& dispList, const ListSortKey& key, bool descending,
                const SortSteps& steps) {
    const auto rows = firstRowOfEachValue(key);
    constexpr int pastTheTable = std::numeric_limits<int>::max();
    std::vector<CardRef> cards = dispList.release();

    // The keys are read once into one array, so the sort compares them
    // without going back to the cards.
    std::vector<SortPlace> places;
    places.reserve(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::string_view text = ((*cards[i]).*key.field).view();
        const auto found = text.empty() ? rows.end() : rows.find(text);
        places.push_back({text.empty(), found == rows.end() ? pastTheTable : found->second,
                          headOf(text), text, i});
    }
    // About n log n comparisons, after n steps that read the keys.
    ComparisonSteps counted(steps, cards.size());
    try {
        std::stable_sort(places.begin(), places.end(),
                         [descending, &counted](const SortPlace& a, const SortPlace& b) {
                             counted.compared();
                             if (a.empty != b.empty)
                                 return b.empty;
                             return descending ? before(b, a) : before(a, b);
                         });
    } catch (const ComparisonSteps::Stopped&) {
        dispList.assign(std::move(cards));
        return false;
    }

    std::vector<CardRef> sorted;
    sorted.reserve(cards.size());
    for (const SortPlace& place : places)
        sorted.push_back(std::move(cards[place.card]));
    dispList.assign(std::move(sorted));
    return true;
}
