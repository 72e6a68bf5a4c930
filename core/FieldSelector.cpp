#include "FieldSelector.h"

namespace {
const std::string emptyText;
}

std::string TCard::*selectedField(int selector) {
    if (selector < 0 || selector >= selectorCount)
        return nullptr;
    return fieldsBySelector[static_cast<std::size_t>(selector)]->member;
}

const std::string& getSortText(const TCard& card, int selector) {
    const auto field = selectedField(selector);
    return field ? card.*field : emptyText;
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
