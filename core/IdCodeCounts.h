#pragma once

#include "core/CardList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// How many cards of the catalogue carry each identification code, so that a
// kind's next number does not go over every card at each keystroke.
//
// The counts belong to one state of the catalogue's list (its revision and
// size). A single added or removed card and an edited ID keep them up to date;
// any other change of the list makes the next question count every card once.
class IdCodeCounts {
public:
    // Cards of cardList whose stored ID has that code part.
    int count(const CardList& cardList, const std::string& code);

    // True when the counts describe cardList as it is now; ask before a
    // single change and hand the answer to the change's notice below.
    bool describes(const CardList& cardList) const;

    // A card with that ID joined, or left, cardList.
    void cardAdded(bool describedBefore, const CardList& cardList, std::string_view id);
    void cardRemoved(bool describedBefore, const CardList& cardList, std::string_view id);

    // A card of the list changed its stored ID; the list itself is unchanged.
    void idChanged(std::string_view oldId, std::string_view newId);

    // IDs changed in a way not told card by card.
    void forget() { described_ = false; }

    // A list read card by card: the counts start afresh, each card's ID is
    // counted as it joins, and the counts describe the list once it is whole.
    void restart();
    void countJoining(std::string_view id) { ++countOf(id); }
    void listWhole(const CardList& cardList) { takeStateOf(cardList); }

private:
    // Looked up by the code part of a card's text, without copying it.
    struct CodeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view code) const {
            return std::hash<std::string_view>{}(code);
        }
    };

    int& countOf(std::string_view id);
    void recount(const CardList& cardList);
    void takeStateOf(const CardList& cardList);

    std::unordered_map<std::string, int, CodeHash, std::equal_to<>> byCode_;
    bool described_ = false;
    std::uint64_t revision_ = 0;
    int cards_ = 0;
};
