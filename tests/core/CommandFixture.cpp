/*
 * Builds the fixture catalogue: three kinds with their codes in rows 1 to 3 of the main table, one
 * extended-table cell, a user name, and five cards that cycle through the three kinds.
 */
#include "tests/core/CommandFixture.h"

#include "core/IdNumbers.h"

Catalogue commandTestCatalogue() {
    Catalogue catalogue;
    const char* kinds[][2] = {{"\x83\x52\x81\x5b\x83\x67", "CT"}, // コート
                              {"\x83\x5c\x83\x74\x83\x67", "SF"}, // ソフト
                              {"\x8c\x43", "SH"}};                // 靴
    for (int row = 0; row < 3; ++row) {
        catalogue.mainTable.setCell(kindColumn, row + 1, kinds[row][0]);
        catalogue.mainTable.setCell(codeColumn, row + 1, kinds[row][1]);
    }
    catalogue.expTable.setCell(1, 1, "\x95\x5c\x81\x40\x8e\xa6");
    catalogue.userName = "\x83\x5c\x83\x74 user";
    catalogue.fileDate = 46000;
    catalogue.fileFlag = 1;
    for (int i = 0; i < 5; ++i) {
        catalogue.addNewCard();
        TCard& card = *catalogue.cardList.item(i);
        card.Kind = kinds[i % 3][0];
        card.Name = sjisTexts[i % 7];
        card.Memo = sjisTexts[(i + 3) % 7];
        // i / 3 + 1 numbers each kind from 1. Cards 0 to 2 get number 1 and cards 3 and 4 get 2,
        // so card 3 is the second of the first kind.
        card.ID = getIDForm(kinds[i % 3][1], i / 3 + 1);
    }
    catalogue.currentIndex = 0;
    return catalogue;
}
