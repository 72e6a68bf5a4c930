#include "ListTool.h"

#include <string>

void newCard(CardList& cardList) {
    auto card = std::make_shared<TCard>();
    cardList.append(card);
    card->Number = std::to_string(cardList.count());
}

void copyList(const CardList& source, CardList& target) {
    if (&source == &target)
        return;
    target.clear();
    target.reserve(static_cast<std::size_t>(source.count()));
    for (const auto& card : source)
        target.append(card);
}

void removeCardOnView(CardList& cardList, CardList& dispList, int& currentIndex) {
    CardRef card = dispList.item(currentIndex);
    dispList.deleteAt(currentIndex);
    cardList.deleteAt(cardList.indexOf(card));
    if (currentIndex > dispList.count() - 1)
        currentIndex = dispList.count() - 1;
}

void clearCatalogue(CardList& cardList, CardList& dispList) {
    cardList.clear();
    dispList.clear();
}
