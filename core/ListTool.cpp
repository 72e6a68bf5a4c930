/*
 * Keeps the catalogue (cardList) and the view (dispList) in step as cards are added, removed or
 * cleared. When the view shares the catalogue's cards, it is cleared before the catalogue changes
 * and then made to share the result through copyList. positionsIn maps a reordered view back to
 * catalogue indices.
 */
#include "core/ListTool.h"

#include <string>
#include <unordered_map>

void newCard(CardList& cardList) {
    auto card = std::make_shared<TCard>();
    cardList.append(card);
    // The number is set after the append, so the first card of an empty list gets "1".
    card->Number = std::to_string(cardList.count());
}

void copyList(const CardList& source, CardList& target) {
    // Copying a list onto itself is a no-op.
    if (&source == &target)
        return;
    target = source;
    target.touch();
}

bool letGoOfSharedView(const CardList& cardList, CardList& dispList) {
    if (!dispList.sharesCardsWith(cardList))
        return false;
    dispList.clear();
    return true;
}

void removeCardOnView(CardList& cardList, CardList& dispList, int& currentIndex) {
    CardRef card = dispList.item(currentIndex);
    // A view of every card in catalogue order holds it at the same place, so
    // the catalogue is searched only for any other view.
    const bool samePlace = currentIndex < cardList.count() && cardList.item(currentIndex) == card;
    const int inCatalogue = samePlace ? currentIndex : cardList.indexOf(card);
    // A shared view is rebuilt from the changed catalogue. Any other view loses the card at its
    // own index, and the catalogue loses it at the index found above.
    if (letGoOfSharedView(cardList, dispList)) {
        cardList.deleteAt(inCatalogue);
        copyList(cardList, dispList);
    } else {
        dispList.deleteAt(currentIndex);
        cardList.deleteAt(inCatalogue);
    }
    // This clamp also gives -1 when the view becomes empty.
    if (currentIndex > dispList.count() - 1)
        currentIndex = dispList.count() - 1;
}

void clearCatalogue(CardList& cardList, CardList& dispList) {
    cardList.clear();
    dispList.clear();
}

std::vector<std::int32_t> positionsIn(const CardList& original, const CardList& reordered) {
    std::unordered_map<const TCard*, std::int32_t> at;
    at.reserve(static_cast<std::size_t>(original.count()));
    std::int32_t index = 0;
    for (const CardRef& card : original)
        at.emplace(card.get(), index++);
    std::vector<std::int32_t> positions;
    positions.reserve(static_cast<std::size_t>(original.count()));
    std::vector<bool> kept(static_cast<std::size_t>(original.count()));
    for (const CardRef& card : reordered) {
        // at() throws std::out_of_range when a card of reordered is missing from original.
        const std::int32_t position = at.at(card.get());
        kept[static_cast<std::size_t>(position)] = true;
        positions.push_back(position);
    }
    // Example: original [a,b,c] and reordered [c,a] give [2,0,1].
    for (std::int32_t position = 0; position < original.count(); ++position)
        if (!kept[static_cast<std::size_t>(position)])
            positions.push_back(position);
    return positions;
}
