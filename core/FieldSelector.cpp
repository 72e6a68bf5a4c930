#include "core/FieldSelector.h"

CardMember selectedField(int selector) {
    if (selector < 0 || selector >= selectorCount)
        return nullptr;
    return fieldsBySelector[static_cast<std::size_t>(selector)]->member;
}

std::string_view getSortText(const TCard& card, int selector) {
    const auto field = selectedField(selector);
    return field ? (card.*field).view() : std::string_view();
}

namespace {
// How many cards ahead the scan asks memory for a card's text, and for the
// text's bytes: a million cards lie far apart, and compared one by one they
// would wait on memory for each.
constexpr std::size_t textsAhead = 16;
constexpr std::size_t bytesAhead = 8;
} // namespace

void selectCondition(CardList& dispList, const std::string& value, int selector) {
    if (value.empty())
        return;
    CardList kept;
    if (const CardMember field = selectedField(selector)) {
        const auto cards = dispList.begin();
        const std::size_t count = static_cast<std::size_t>(dispList.count());
        for (std::size_t i = 0; i < count; ++i) {
            if (i + textsAhead < count)
                __builtin_prefetch(&((*cards[i + textsAhead]).*field));
            if (i + bytesAhead < count)
                __builtin_prefetch(((*cards[i + bytesAhead]).*field).data());
            if ((*cards[i]).*field == value)
                kept.append(cards[i]);
        }
    }
    dispList = std::move(kept);
}
