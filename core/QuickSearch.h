#pragma once

#include "core/CardList.h"
#include "core/SearchFolding.h"

#include <string_view>
#include <vector>

// The words of what the user typed in the quick search box, folded; spaces of
// either width part them.
std::vector<FoldedText> searchWords(std::string_view typedCp932);

// True when each word lies within one of the card's 23 texts, memo included;
// the words may lie in different texts.
bool cardHasEveryWord(const TCard& card, const std::vector<FoldedText>& words);

// Keeps in the view, in its order, only the cards that have every word; no
// word keeps them all.
void selectWords(CardList& dispList, const std::vector<FoldedText>& words);
