#pragma once

#include <QDate>
#include <QString>

class CardList;

// What the inventory's header names besides its title.
struct InventoryHeader {
    QDate date;
    QString userName;
};

// Every row has the same height, so that the pages a list takes are known
// before anything is drawn and a row is never split between two pages.
inline constexpr int inventoryRowsPerPage = 12;

// An empty list still takes one page: the header over an empty table.
int inventoryPageCount(int cardCount);

// Writes the cards, in their order, as a printable A4 table at path. The file
// appears, or replaces the one there, only once the whole document is
// written. Returns the message for the screen when it could not be written,
// otherwise nothing. A picture that cannot be loaded leaves its cell empty.
QString writeInventoryPdf(const QString& path, const CardList& cards,
                          const InventoryHeader& header);
