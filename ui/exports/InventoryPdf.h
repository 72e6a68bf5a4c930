#pragma once

#include "ui/exports/InventoryPage.h"

#include <QString>

#include <cstddef>
#include <functional>

class CardList;

// An empty list still takes one page: the header over an empty table.
int inventoryPageCount(int cardCount);

// Writes the cards, in their order, as a printable A4 table at path. The file
// appears, or replaces the one there, only once the whole document is
// written. Returns the message for the screen when it could not be written,
// otherwise nothing. A picture that cannot be loaded leaves its cell empty.
//
// goOn, when given, hears before each page how many pages are done of all;
// when it answers false the writing stops and the file stays as it was.
QString writeInventoryPdf(const QString& path, const CardList& cards, const InventoryHeader& header,
                          const std::function<bool(std::size_t done, std::size_t all)>& goOn = {});
