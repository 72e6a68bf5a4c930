#pragma once

#include "core/CardList.h"

#include <cstdint>
#include <vector>

// A reordering of n items: the new item i is the old item permutation[i].
using Permutation = std::vector<std::int32_t>;

// True when every index from 0 to size - 1 appears exactly once.
bool isPermutation(const Permutation& permutation);

// The list reordered in place: new item i = old item permutation[i]. The
// permutation must be one of the list's count.
void permuteList(CardList& list, const Permutation& permutation);

// Puts back the order permuteList changed: old item permutation[i] = item i.
void unpermuteList(CardList& list, const Permutation& permutation);
