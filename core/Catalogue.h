#pragma once

#include "core/CardFields.h"
#include "core/CardList.h"
#include "core/CategoryTable.h"
#include "core/IdCodeCounts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Days since 30 December 1899 of today's local date, time of day zero.
double todayDayNumber();

// The whole catalogue state the main window owns, with the operations its
// commands call. Texts are Shift-JIS bytes.
class Catalogue {
public:
    Catalogue();

    CardList cardList; // every card, in catalogue (file) order
    CardList dispList; // the cards on view, in view order
    int currentIndex = 0;
    double fileDate = 0;
    std::uint8_t fileFlag = 0;
    std::string dataFileName;
    CategoryTable mainTable;
    CategoryTable expTable;
    std::string userName;

    // Puts every card on view, in catalogue order.
    void showAll();

    // A blank card at the end of both lists; returns its index in the view.
    int addNewCard();

    // A copy of the card at sourceIndex of the view (without its serial
    // number, identification number, picture and the reserved texts the
    // colour leaves unused) at the end of both lists; returns its index in
    // the view.
    int copyCardOnView(int sourceIndex);

    // The cards at the end of the catalogue, numbered with fresh serial
    // numbers whatever their own say, and every card on view; returns the
    // view index of the first of them.
    int appendCards(const std::vector<CardRef>& cards);

    // The cards those three calls add, made without changing the catalogue,
    // for the commands that add them: a blank card, a copy of a card as
    // copyCardOnView makes it, and the given cards renumbered; each numbered
    // as the next cards at the end of the catalogue.
    TCard blankCard() const;
    TCard copyOfCard(const TCard& source) const;
    std::vector<TCard> numberedForAppend(const std::vector<CardRef>& cards) const;

    // Removes the card at currentIndex of the view from both lists.
    void deleteCardOnView();

    // Empties both lists; tables, user name and file values stay.
    void makeNew();

    // One condition per field selector, indexed by the selector.
    using SelectorConditions = std::array<std::string, selectorCount>;

    // The view rebuilt from the catalogue and narrowed by each non-empty
    // condition.
    void pickUp(const SelectorConditions& conditions);

    // The display selector: every card, or (unless the first entry "show all"
    // is chosen) the cards whose kind equals the selector's text.
    void selectDisplay(bool showAllEntry, const std::string& kindText);

    // Quick search: the cards of the catalogue, in its order, that hold every
    // word typed (Shift-JIS) in any of their texts; no word puts every card
    // on view.
    void quickSearch(const std::string& typed);

    // Serial renumbering may run only while the view holds every card.
    bool canRenumberSerials() const { return cardList.count() == dispList.count(); }

    // The catalogue takes the view order and serial numbers become 1 to n.
    void renumberSerials();

    // The next identification number for a kind, as getIDNum gives it over
    // the catalogue, without going over every card each time. A card's ID
    // changes only through the two calls below, so the counts can follow it.
    std::string nextIDNum(const std::string& kind);

    // Stores an ID into a card, whether or not the catalogue still holds it.
    void storeID(TCard& card, std::string id);

    // Every card of a kind in the main table is numbered afresh.
    void renumberIDs();

    // The file reader counts the cards' identification codes as it reads
    // them, so that no keystroke has to count every card.
    IdCodeCounts& idCodeCounts() { return idCodes_; }

private:
    void appendToView(bool sharedBefore);

    IdCodeCounts idCodes_;
};
