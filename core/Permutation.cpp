#include "core/Permutation.h"

bool isPermutation(const Permutation& permutation) {
    // One flag per index: any negative, too large or repeated index fails, and an empty
    // permutation passes.
    std::vector<bool> seen(permutation.size());
    for (const std::int32_t index : permutation) {
        if (index < 0 || static_cast<std::size_t>(index) >= seen.size() ||
            seen[static_cast<std::size_t>(index)])
            return false;
        seen[static_cast<std::size_t>(index)] = true;
    }
    return true;
}

void permuteList(CardList& list, const Permutation& permutation) {
    std::vector<CardRef> old = list.release();
    std::vector<CardRef> reordered(old.size());
    for (std::size_t i = 0; i < reordered.size(); ++i)
        reordered[i] = std::move(old[static_cast<std::size_t>(permutation[i])]);
    list.assign(std::move(reordered));
}

void unpermuteList(CardList& list, const Permutation& permutation) {
    std::vector<CardRef> current = list.release();
    std::vector<CardRef> restored(current.size());
    for (std::size_t i = 0; i < current.size(); ++i)
        restored[static_cast<std::size_t>(permutation[i])] = std::move(current[i]);
    list.assign(std::move(restored));
}
