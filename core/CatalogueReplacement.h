#pragma once

#include "core/Catalogue.h"

// Empties every row below the headings; the counts and the headings stay.
void clearEntryRows(CategoryTable& table);

// What another data file is read into, so that the catalogue held changes only
// once that file has been read: the tables as they are but with their entry
// rows emptied (a file holding fewer rows then leaves none of the previous
// catalogue's rows behind), the file's date and flag as they are, no cards.
Catalogue catalogueToReadInto(const Catalogue& current);

// Takes over what a read brought: date, flag, both tables, the user name and
// the cards. The view, the card on view and the data file name stay.
void takeReadCatalogue(Catalogue& current, Catalogue&& read);
