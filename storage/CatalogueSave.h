#pragma once

#include "ByteWriter.h"
#include "Catalogue.h"

#include <string>

// The catalogue file's bytes: version 10, date, flag, both tables, the user
// name, the three marker texts, three times 10, the card count and every card
// of cardList. Texts too long for their record are cut at a whole character.
void writeCatalogue(ByteWriter& out, const Catalogue& catalogue);

// The same bytes in one text.
std::string catalogueBytes(const Catalogue& catalogue);

// Saves the catalogue so that a failed save never destroys the previous file:
// the content goes to a temporary file in the target's folder first, and only
// once it is wholly on disk do the backups shift and the new file take the
// target's name. On failure the target and the backups stay as they were and
// FileError says why (103 cannot create, 101 a write failed).
void saveCatalogue(const std::string& path, const Catalogue& catalogue);
