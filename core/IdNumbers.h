#pragma once

#include "core/CardList.h"
#include "core/CategoryTable.h"

#include <functional>
#include <string>
#include <string_view>

// Identification numbers: code + " - " + running number. The code of a kind
// is column 1 of the main table in the row whose column 0 holds the kind.

inline constexpr int kindColumn = 0;
inline constexpr int codeColumn = 1;

std::string getIDForm(const std::string& code, long long number);

// The bytes before the first " - "; empty when there is none.
std::string getCodeFromText(const std::string& idText);
std::string_view codePartOf(std::string_view idText);

// Cards of cardList whose stored ID has that code part.
int countCategory(const CardList& cardList, const std::string& code);

// The next number for a kind (the last table row holding the kind gives the
// code); empty for an empty kind.
std::string getIDNum(const CardList& cardList, const CategoryTable& mainTable,
                     const std::string& kind);

// The code the next number of a kind takes: that of the last row holding it.
std::string lastCodeOfKind(const CategoryTable& mainTable, const std::string& kind);

// True when idText does not carry the code of the first row holding the kind.
bool isKindDifferent(const CategoryTable& mainTable, const std::string& kind,
                     const std::string& idText);

// Renumbers every card whose kind stands in the main table: per kind 1, 2, 3...
// in catalogue order, with the code of the last row holding that kind.
// Linear in cards + rows; gives what a row-by-row renumbering gives.
void reassignIDs(const CardList& cardList, const CategoryTable& mainTable);

// The same, telling each card whose ID really changes (its index in cardList,
// its ID as it was and the ID it takes) before it changes; a card whose new ID
// equals its own keeps its bytes untouched.
using IdChanging = std::function<void(int index, std::string_view oldId, std::string_view newId)>;
void reassignIDs(const CardList& cardList, const CategoryTable& mainTable,
                 const IdChanging& changing);
