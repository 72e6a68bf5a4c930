/*
 * Implements the catalogue operations the main window's commands call, keeping cardList, dispList
 * and idCodes_ in step. Each add or remove asks idCodes_.describes before cardList changes and
 * hands that answer to cardAdded or cardRemoved afterwards. The filtering commands rebuild the
 * view from cardList with copyList and then narrow it.
 */
#include "core/Catalogue.h"

#include "core/FieldSelector.h"
#include "core/Headings.h"
#include "core/IdNumbers.h"
#include "core/ListTool.h"
#include "core/QuickSearch.h"

#include <chrono>
#include <ctime>

// Counts whole days from 30 December 1899 to today's local date using chrono calendar types; 1
// January 1900 gives 2.
double todayDayNumber() {
    using namespace std::chrono;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    const sys_days today{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    constexpr sys_days epoch{year{1899} / December / 30};
    return static_cast<double>((today - epoch).count());
}

Catalogue::Catalogue() {
    writeHeadings(mainTable, headings::mainTable);
    writeHeadings(expTable, headings::extendedTable);
}

void Catalogue::showAll() {
    copyList(cardList, dispList);
}

int Catalogue::addNewCard() {
    const bool counted = idCodes_.describes(cardList);
    // Taken before newCard changes cardList, as appendToView needs to know whether the view shared
    // the catalogue before the add.
    const bool shared = letGoOfSharedView(cardList, dispList);
    newCard(cardList);
    // newCard appends, so the last card of cardList is the new one.
    idCodes_.cardAdded(counted, cardList, cardList.item(cardList.count() - 1)->ID);
    appendToView(shared);
    return dispList.count() - 1;
}

void Catalogue::appendToView(bool sharedBefore) {
    // A view that shared the catalogue is rebuilt from it; otherwise only the new last card is
    // appended.
    if (sharedBefore)
        copyList(cardList, dispList);
    else
        dispList.append(cardList.item(cardList.count() - 1));
}

int Catalogue::copyCardOnView(int sourceIndex) {
    // The copy is made from the view's card before either list changes.
    auto copy = std::make_shared<TCard>(copyOfCard(*dispList.item(sourceIndex)));
    const bool counted = idCodes_.describes(cardList);
    const bool shared = letGoOfSharedView(cardList, dispList);
    cardList.append(copy);
    idCodes_.cardAdded(counted, cardList, copy->ID);
    appendToView(shared);
    return dispList.count() - 1;
}

int Catalogue::appendCards(const std::vector<CardRef>& cards) {
    const int first = cardList.count();
    letGoOfSharedView(cardList, dispList);
    cardList.reserve(static_cast<std::size_t>(first) + cards.size());
    for (const CardRef& card : cards) {
        // Asked again for each card, since every append changes cardList.
        const bool counted = idCodes_.describes(cardList);
        cardList.append(card);
        // The card's serial is its 1-based place: two cards appended to five are numbered 6 and 7.
        // The shared card objects themselves are renumbered.
        card->Number = std::to_string(cardList.count());
        idCodes_.cardAdded(counted, cardList, card->ID);
    }
    showAll();
    // showAll puts every card on view in catalogue order, so this cardList index is also the view
    // index.
    return first;
}

TCard Catalogue::blankCard() const {
    TCard card;
    card.Number = std::to_string(cardList.count() + 1);
    return card;
}

TCard Catalogue::copyOfCard(const TCard& source) const {
    TCard copy = blankCard();
    for (const CardField& field : cardFields)
        if (field.copied)
            copy.*field.member = source.*field.member;
    return copy;
}

std::vector<TCard> Catalogue::numberedForAppend(const std::vector<CardRef>& cards) const {
    std::vector<TCard> numbered;
    numbered.reserve(cards.size());
    for (const CardRef& card : cards) {
        numbered.push_back(*card);
        // numbered.size() already counts the pushed card, so with five cards in the catalogue the
        // first gets 6.
        numbered.back().Number = std::to_string(cardList.count() + numbered.size());
    }
    return numbered;
}

void Catalogue::deleteCardOnView() {
    // Holding the reference keeps the card alive, so its ID can still be read after removal.
    const CardRef gone = dispList.item(currentIndex);
    const bool counted = idCodes_.describes(cardList);
    removeCardOnView(cardList, dispList, currentIndex);
    idCodes_.cardRemoved(counted, cardList, gone->ID);
}

void Catalogue::makeNew() {
    clearCatalogue(cardList, dispList);
}

void Catalogue::pickUp(const SelectorConditions& conditions) {
    copyList(cardList, dispList);
    for (int sel = 0; sel < static_cast<int>(conditions.size()); ++sel)
        selectCondition(dispList, conditions[static_cast<std::size_t>(sel)], sel);
}

void Catalogue::selectDisplay(bool showAllEntry, const std::string& kindText) {
    copyList(cardList, dispList);
    if (!showAllEntry)
        selectCondition(dispList, kindText, selector::kind);
}

void Catalogue::quickSearch(const std::string& typed) {
    copyList(cardList, dispList);
    selectWords(dispList, searchWords(typed));
}

void Catalogue::renumberSerials() {
    // The catalogue takes the view's order, then serials follow that order from 1.
    copyList(dispList, cardList);
    int serial = 0;
    for (const auto& card : cardList)
        card->Number = std::to_string(++serial);
}

std::string Catalogue::nextIDNum(const std::string& kind) {
    if (kind.empty())
        return {};
    const std::string code = lastCodeOfKind(mainTable, kind);
    // The next number is one past how many cards already carry this code.
    return getIDForm(code, idCodes_.count(cardList, code) + 1LL);
}

void Catalogue::storeID(TCard& card, std::string id) {
    if (card.ID == id)
        return;
    // Finding the card costs a pass over the catalogue, so only for an ID
    // that really changed: a hand edit, not a page turn.
    if (idCodes_.describes(cardList) && cardList.indexOf(&card) >= 0)
        idCodes_.idChanged(card.ID, id);
    card.ID = std::move(id);
}

void Catalogue::renumberIDs() {
    reassignIDs(cardList, mainTable);
    // Every ID may have changed, so the counts are dropped.
    idCodes_.forget();
}
