/*
 * Builds the empty catalogue a file is read into and moves a finished read into the current
 * catalogue, so calling catalogueToReadInto, reading, then takeReadCatalogue changes the held
 * catalogue only at the end.
 */
#include "core/CatalogueReplacement.h"

#include <utility>

void clearEntryRows(CategoryTable& table) {
    // Row 0 holds the headings, so clearing starts at row 1.
    for (int row = 1; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            table.setCell(column, row, {});
}

Catalogue catalogueToReadInto(const Catalogue& current) {
    Catalogue read;
    read.fileDate = current.fileDate;
    read.fileFlag = current.fileFlag;
    read.mainTable = current.mainTable;
    read.expTable = current.expTable;
    clearEntryRows(read.mainTable);
    clearEntryRows(read.expTable);
    read.userName = current.userName;
    return read;
}

void takeReadCatalogue(Catalogue& current, Catalogue&& read) {
    current.fileDate = read.fileDate;
    current.fileFlag = read.fileFlag;
    current.mainTable = std::move(read.mainTable);
    current.expTable = std::move(read.expTable);
    current.userName = std::move(read.userName);
    current.cardList = std::move(read.cardList);
    // The counts built while reading move along with the cards, so they stay paired with the new
    // cardList.
    current.idCodeCounts() = std::move(read.idCodeCounts());
}
