#include "CardList.h"

#include <string>
#include <utility>

namespace {
std::uint64_t lastRevision = 0;

std::string indexMessage(long long index) {
    return "リストのインデックスが範囲を超えています (" + std::to_string(index) + ")";
}
} // namespace

ListIndexError::ListIndexError(long long index)
    : std::out_of_range(indexMessage(index)), index_(index) {}

const CardRef& CardList::item(long long index) const {
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    return cards_[static_cast<std::size_t>(index)];
}

void CardList::deleteAt(long long index) {
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    cards_.erase(cards_.begin() + index);
    touch();
}

int CardList::indexOf(const TCard* card) const {
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i].get() == card)
            return static_cast<int>(i);
    return -1;
}

void CardList::touch() {
    revision_ = ++lastRevision;
}

CardList& CardList::operator=(const CardList& other) {
    cards_ = other.cards_;
    revision_ = other.revision_;
    return *this;
}

CardList& CardList::operator=(CardList&& other) noexcept {
    cards_ = std::move(other.cards_);
    revision_ = other.revision_;
    other.touch();
    return *this;
}

void CardList::append(CardRef card) {
    cards_.push_back(std::move(card));
    touch();
}

void CardList::clear() {
    cards_.clear();
    touch();
}

std::vector<CardRef> CardList::release() {
    touch();
    return std::exchange(cards_, {});
}

void CardList::assign(std::vector<CardRef> cards) {
    cards_ = std::move(cards);
    touch();
}
