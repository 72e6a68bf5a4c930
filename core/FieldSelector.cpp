#include "FieldSelector.h"

namespace {
const std::string emptyText;
}

std::string TCard::*selectedField(int selector) {
    switch (selector) {
    case selector::kind:
        return &TCard::Kind;
    case selector::season:
        return &TCard::Season;
    case selector::rank:
        return &TCard::Rank;
    case selector::storage:
        return &TCard::Storage;
    case selector::brand:
        return &TCard::Brand;
    case selector::status:
        return &TCard::Status;
    case selector::cteg1:
        return &TCard::Cteg1;
    case selector::cteg2:
        return &TCard::Cteg2;
    default:
        return nullptr;
    }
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
