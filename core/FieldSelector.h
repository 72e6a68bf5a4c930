#pragma once

#include "core/CardFields.h"
#include "core/CardList.h"

#include <string>
#include <string_view>

// The field a selector names; none for a number that is not a selector.
CardMember selectedField(int selector);

std::string_view getSortText(const TCard& card, int selector);

// Keeps in dispList only the cards whose selected field equals value, in view
// order. An empty value is no condition: the view stays as it is.
void selectCondition(CardList& dispList, const std::string& value, int selector);
