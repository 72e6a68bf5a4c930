#pragma once

#include "core/Catalogue.h"

#include <cstdint>

// Fills an empty catalogue with a realistic one: a 30-row main table of kinds
// with their codes, seasons, ranks, storage places and colours, an extended
// table, a user name, and cardCount cards with Japanese (Shift-JIS) names,
// identification numbers, prices and memos of a few CR LF lines. The same
// seed gives the same catalogue.
void fillRealisticCatalogue(Catalogue& catalogue, int cardCount, std::uint32_t seed = 1);

// The catalogue of that many cards with the default seed, made once and kept.
const Catalogue& realisticCatalogue(int cardCount);
