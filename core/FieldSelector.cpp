#include "FieldSelector.h"

CardMember selectedField(int selector) {
    if (selector < 0 || selector >= selectorCount)
        return nullptr;
    return fieldsBySelector[static_cast<std::size_t>(selector)]->member;
}

std::string_view getSortText(const TCard& card, int selector) {
    const auto field = selectedField(selector);
    return field ? (card.*field).view() : std::string_view();
}

void selectCondition(CardList& dispList, const std::string& value, int selector) {
    if (value.empty())
        return;
    CardList kept;
    for (const auto& card : dispList)
        if (getSortText(*card, selector) == value)
            kept.append(card);
    dispList = std::move(kept);
}
