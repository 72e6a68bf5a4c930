#pragma once

#include "core/CardList.h"
#include "ui/exchange/CsvEncoding.h"

#include <functional>
#include <string_view>

// Hands the CSV of the cards to the sink in pieces: a heading row of the 23
// field names, then one row per card with its 23 texts in the card's field
// order, each row ended by CR LF. In UTF-8 the byte order mark comes first
// when asked for; in Shift-JIS every text goes out byte for byte.
//
// goOn, when given, hears every so many cards how many are written of all;
// when it answers false the writing stops there and returns false.
bool writeCardsAsCsv(const CardList& cards, CsvEncoding encoding, bool withByteOrderMark,
                     const std::function<void(std::string_view)>& sink,
                     const std::function<bool(std::size_t done, std::size_t all)>& goOn = {});
