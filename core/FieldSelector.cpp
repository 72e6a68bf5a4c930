#include "FieldSelector.h"

namespace {
const std::string emptyText;
}

const std::string& getSortText(const TCard& card, int selector) {
    switch (selector) {
    case selector::kind:
        return card.Kind;
    case selector::season:
        return card.Season;
    case selector::rank:
        return card.Rank;
    case selector::storage:
        return card.Storage;
    case selector::brand:
        return card.Brand;
    case selector::status:
        return card.Status;
    case selector::cteg1:
        return card.Cteg1;
    case selector::cteg2:
        return card.Cteg2;
    default:
        return emptyText;
    }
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
