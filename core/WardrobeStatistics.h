#pragma once

#include "core/CardList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How many cards hold one value of a field.
struct ValueCount {
    std::string value; // Shift-JIS; empty for the cards that leave the field empty
    int cards = 0;
};

// Every value the field takes over the cards, the most frequent first; values
// as frequent as each other stay in the order they first appear in.
std::vector<ValueCount> countValues(const CardList& cards, CardMember field);

// What the cards' prices add up to, and how many could not be counted.
struct PriceSummary {
    std::int64_t sum = 0;
    int priced = 0;       // cards whose price reads as an amount
    int withoutPrice = 0; // cards with no price written
    int unreadable = 0;   // a price that is not an amount, or one too large to add

    // The average amount rounded to the yen; nothing when no price was read.
    std::optional<std::int64_t> average() const;
};

PriceSummary summarizePrices(const CardList& cards);
