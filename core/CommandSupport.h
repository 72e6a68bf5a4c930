#pragma once

#include "core/CatalogueCommand.h"
#include "core/CommandBytes.h"
#include "core/PackedTexts.h"

#include <cstddef>
#include <string>

// What the command kinds share: the head of their bytes, the card on view
// kept sensible, and the memory a card holds.

void appendCommandHead(std::string& out, CommandKind kind, CommandLabel label);

// currentIndex pulled inside the view, or -1 for an empty view.
void keepCurrentInView(Catalogue& catalogue);

// Every card on view and the first of them current, as after a change of the
// whole catalogue.
void showAllFromStart(Catalogue& catalogue);

// The heap a card's texts and the card itself take.
std::size_t cardBytes(const TCard& card);

// Visits the field of the cards at cardIndex(0) to cardIndex(count - 1) in
// that order. The cards and their texts lie all over the heap: each is asked
// for some cards ahead, so that a million of them wait for memory together
// rather than in turn.
template <typename CardIndex, typename Visit>
void visitField(const CardList& cards, std::size_t count, CardMember field, CardIndex cardIndex,
                Visit visit) {
    constexpr std::size_t ahead = 8;
    const auto fieldAt = [&](std::size_t k) -> CardText& {
        return (*cards.item(cardIndex(k))).*field;
    };
    for (std::size_t k = 0; k < count; ++k) {
        if (k + 2 * ahead < count)
            __builtin_prefetch(&fieldAt(k + 2 * ahead), 1);
        if (k + ahead < count)
            fieldAt(k + ahead).prefetch();
        visit(k, fieldAt(k));
    }
}

// Writes each kept text back into the field of the card at its index.
void writeTexts(const CardList& cards, const PackedTexts& texts, CardMember field);
