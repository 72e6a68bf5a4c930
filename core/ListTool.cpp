#include "core/ListTool.h"

#include <string>

void newCard(CardList& cardList) {
    auto card = std::make_shared<TCard>();
    cardList.append(card);
    card->Number = std::to_string(cardList.count());
}

void copyList(const CardList& source, CardList& target) {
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
    if (letGoOfSharedView(cardList, dispList)) {
        cardList.deleteAt(inCatalogue);
        copyList(cardList, dispList);
    } else {
        dispList.deleteAt(currentIndex);
        cardList.deleteAt(inCatalogue);
    }
    if (currentIndex > dispList.count() - 1)
        currentIndex = dispList.count() - 1;
}

void clearCatalogue(CardList& cardList, CardList& dispList) {
    cardList.clear();
    dispList.clear();
}
