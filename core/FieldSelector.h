#pragma once

#include "CardList.h"

#include <string>

// Field selectors name one card field: 0 Kind, 1 Season, 2 Rank, 3 Storage,
// 4 Brand, 5 Status, 6 Cteg1, 7 Cteg2. Any other number reads as empty.
namespace selector {
inline constexpr int kind = 0;
inline constexpr int season = 1;
inline constexpr int rank = 2;
inline constexpr int storage = 3;
inline constexpr int brand = 4;
inline constexpr int status = 5;
inline constexpr int cteg1 = 6;
inline constexpr int cteg2 = 7;
} // namespace selector

// The field a selector names; none for a number outside 0 to 7.
std::string TCard::*selectedField(int selector);

const std::string& getSortText(const TCard& card, int selector);

// Keeps in dispList only the cards whose selected field equals value, in view
// order. An empty value is no condition: the view stays as it is.
void selectCondition(CardList& dispList, const std::string& value, int selector);
