/*
 * Implements a copy-on-write list of card references: copies share one vector through a
 * shared_ptr, and each changing call either goes through ownCards or replaces the vector outright
 * while it is shared, so other holders never see the change. Each change then calls touch, which
 * draws a new revision from one counter common to all lists.
 */
#include "core/CardList.h"

#include <string>
#include <utility>

namespace {
// Last revision handed out; touch pre-increments it, so touched lists get 1, 2, 3 and so on, while
// a list never touched keeps revision 0.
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
    return (*cards_)[static_cast<std::size_t>(index)];
}

void CardList::deleteAt(long long index) {
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    // The sequence is unshared only after the index check, so a bad index leaves a shared vector
    // shared.
    Cards& cards = ownCards();
    cards.erase(cards.begin() + index);
    touch();
}

int CardList::indexOf(const TCard* card) const {
    const Cards& cards = *cards_;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == card)
            return static_cast<int>(i);
    return -1;
}

void CardList::touch() {
    revision_ = ++lastRevision;
}

// The moved-from list gets a fresh empty vector rather than null, so count, begin and end still
// work on it, and a new revision so a view does not take it for its old contents.
CardList::CardList(CardList&& other) noexcept
    : cards_(std::exchange(other.cards_, std::make_shared<Cards>())), revision_(other.revision_) {
    other.touch();
}

// The lists share the vector and the revision, so equal revisions mean the same cards until one of
// them changes.
CardList& CardList::operator=(const CardList& other) {
    cards_ = other.cards_;
    revision_ = other.revision_;
    return *this;
}

CardList& CardList::operator=(CardList&& other) noexcept {
    if (this == &other)
        return *this;
    cards_ = std::exchange(other.cards_, std::make_shared<Cards>());
    revision_ = other.revision_;
    other.touch();
    return *this;
}

CardList::Cards& CardList::ownCards() {
    // A use count above 1 means another holder shares the vector, so it is cloned first; after b =
    // a, appending to b copies the vector into b and leaves a as it was.
    if (cards_.use_count() > 1)
        cards_ = std::make_shared<Cards>(*cards_);
    return *cards_;
}

void CardList::append(CardRef card) {
    ownCards().push_back(std::move(card));
    touch();
}

void CardList::insert(long long index, CardRef card) {
    if (index < 0 || index > count())
        throw ListIndexError(index);
    Cards& cards = ownCards();
    cards.insert(cards.begin() + index, std::move(card));
    touch();
}

void CardList::clear() {
    // While shared, a fresh empty vector is taken instead of copying cards only to drop them.
    if (cards_.use_count() > 1)
        cards_ = std::make_shared<Cards>();
    else
        cards_->clear();
    touch();
}

std::vector<CardRef> CardList::release() {
    touch();
    // The other holders keep their vector, so the caller gets a copy; only an unshared vector is
    // moved out without changing reference counts.
    if (cards_.use_count() > 1) {
        Cards copy = *cards_;
        cards_ = std::make_shared<Cards>();
        return copy;
    }
    return std::exchange(*cards_, {});
}

void CardList::assign(std::vector<CardRef> cards) {
    // While shared, the other holders keep the old vector and this list takes the given one.
    if (cards_.use_count() > 1)
        cards_ = std::make_shared<Cards>(std::move(cards));
    else
        *cards_ = std::move(cards);
    touch();
}
