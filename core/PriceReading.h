#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A card's price is free text. These read the amount out of the ways people
// write one: "12800", "12,800", "¥12,800", "１２，８００円", with spaces
// around the parts. Digits and commas may be ASCII or full-width; the yen sign
// is ASCII '\' (CP932 shows it as ¥) or the full-width ￥.

// True when the text holds nothing but spaces: the card has no price.
bool isBlankPrice(std::string_view text);

// The amount in yen, or nothing when the text is not a plain amount (words,
// a decimal point, commas out of place, or more than 64 bits hold).
//
// Commas only group thousands: "1,000" and "12,800,000" read, "1,00" and
// "1000," do not, as a comma in the wrong place more likely hides a typing
// slip than a price.
std::optional<std::int64_t> readPrice(std::string_view text);
