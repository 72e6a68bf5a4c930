#pragma once

#include "core/CatalogueCommand.h"
#include "core/CommandBytes.h"

#include <cstddef>
#include <string>

// What the command kinds share: the head of their bytes, the card on view
// kept sensible, and the memory a card holds.

void appendCommandHead(std::string& out, CommandKind kind, CommandLabel label);

// currentIndex pulled inside the view, or -1 for an empty view.
void keepCurrentInView(Catalogue& catalogue);

// Every card on view and the first of them current, as after a change of the
// whole catalogue.
void showAllFromStart(Catalogue& catalogue);

// The heap a card's texts and the card itself take.
std::size_t cardBytes(const TCard& card);
