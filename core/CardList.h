#pragma once

#include "Card.h"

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
class CardList {
public:
    int count() const { return static_cast<int>(cards_.size()); }
    bool empty() const { return cards_.empty(); }
    const CardRef& item(long long index) const;
    void append(CardRef card) { cards_.push_back(std::move(card)); }
    void deleteAt(long long index);
    int indexOf(const TCard* card) const;
    int indexOf(const CardRef& card) const { return indexOf(card.get()); }
    void clear() { cards_.clear(); }
    void reserve(std::size_t n) { cards_.reserve(n); }

    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }

private:
    std::vector<CardRef> cards_;
};
