#pragma once

#include "core/CardList.h"

#include <cstdint>
#include <vector>

// Appends a blank card to cardList, numbered with the list's new count.
void newCard(CardList& cardList);

// Makes target hold exactly the cards of source, in the same order.
void copyList(const CardList& source, CardList& target);

// A view that shares the catalogue's cards lets go of them before the
// catalogue changes, so that the change copies no reference. True when it
// did: the view is then to share the changed catalogue again (copyList).
bool letGoOfSharedView(const CardList& cardList, CardList& dispList);

// Removes the card at currentIndex of dispList from both lists and pulls
// currentIndex back inside the view (-1 when the view became empty).
void removeCardOnView(CardList& cardList, CardList& dispList, int& currentIndex);

// Drops every card: the catalogue first, then the view.
void clearCatalogue(CardList& cardList, CardList& dispList);

// Where each card of reordered lies in original (reordered[i] is
// original[result[i]]), followed by the positions of the cards of original
// that reordered left out, in their order. reordered holds cards of
// original, each once.
std::vector<std::int32_t> positionsIn(const CardList& original, const CardList& reordered);
