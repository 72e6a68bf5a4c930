#pragma once

#include "core/Card.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

// Raised by item and delete at an index outside the list. The message is for
// the screen (UTF-8), not a catalogue text.
class ListIndexError : public std::out_of_range {
public:
    explicit ListIndexError(long long index);
    long long index() const { return index_; }

private:
    long long index_;
};

// An ordered list of shared card references, indexed from 0.
//
// Every change gives the list a new revision, unique across all lists, so a
// view can tell in O(1) whether the list still holds what it last showed.
//
// A copy shares the sequence until one of the two changes, so that putting
// every card of the catalogue on view costs nothing at a million cards.
class CardList {
public:
    CardList() = default;
    CardList(const CardList&) = default;
    CardList(CardList&& other) noexcept;
    CardList& operator=(const CardList& other);
    CardList& operator=(CardList&& other) noexcept;

    std::uint64_t revision() const { return revision_; }
    int count() const { return static_cast<int>(cards_->size()); }
    bool empty() const { return cards_->empty(); }
    const CardRef& item(long long index) const;
    void append(CardRef card);
    // Puts the card at index (0 to count), moving the cards from there on.
    void insert(long long index, CardRef card);
    void deleteAt(long long index);
    int indexOf(const TCard* card) const;
    int indexOf(const CardRef& card) const { return indexOf(card.get()); }
    void clear();
    void reserve(std::size_t n) { ownCards().reserve(n); }

    // A new revision, as after a change.
    void touch();

    // True while both lists share one sequence, unchanged since the copy.
    bool sharesCardsWith(const CardList& other) const { return cards_ == other.cards_; }

    // Hands the references over without touching their counts, leaving the
    // list empty; assign takes a whole new sequence the same way.
    std::vector<CardRef> release();
    void assign(std::vector<CardRef> cards);

    auto begin() const { return cards_->cbegin(); }
    auto end() const { return cards_->cend(); }

private:
    using Cards = std::vector<CardRef>;

    // The sequence, made this list's own first if another list shares it.
    Cards& ownCards();

    std::shared_ptr<Cards> cards_ = std::make_shared<Cards>();
    std::uint64_t revision_ = 0;
};
