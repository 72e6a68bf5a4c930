#pragma once

#include "core/Catalogue.h"
#include "storage/ByteWriter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Told now and then how many cards a long write has written so far.
using CardsWritten = std::function<void(std::size_t)>;

// The catalogue file's bytes: version 10, date, flag, both tables, the user
// name, the three marker texts, three times 10, the card count and every card
// of cardList. Texts too long for their record are cut at a whole character.
void writeCatalogue(ByteWriter& out, const Catalogue& catalogue, const CardsWritten& written = {});

// The same bytes in one text.
std::string catalogueBytes(const Catalogue& catalogue);

// A digest of the bytes a save would write: equal digests mean that nothing
// changed since the catalogue was last read or written.
std::uint64_t catalogueDigest(const Catalogue& catalogue);

// What a save that succeeded has to tell beyond that: copies of earlier
// content that it kept apart from the backups (see Backups.h), because the
// backups could not shift or because an earlier save was killed before they
// did. Empty when every earlier content is where the backups keep it.
struct SaveReport {
    std::vector<std::string> keptCopies;
};

// Saves the catalogue so that a failed save never destroys the previous file:
// the content goes to a temporary file beside the target first (beside the
// file a symbolic link leads to), and only once it is wholly on disk does it
// take the target's name, in one step, so that the target exists at every
// instant. Then the backups shift, the previous content becoming backup 1,
// and temporaries that killed saves left behind are removed. On failure no
// file has changed and FileError says why (103 cannot create, 101 a write
// failed or the previous content could not be kept).
SaveReport saveCatalogue(const std::string& path, const Catalogue& catalogue,
                         const CardsWritten& written = {});

// Saves the catalogue as saveCatalogue does, all at once, but shifts no
// backups: a recovery file is no generation of the data file, and writing it
// must not push the user's catalogue out of the backups.
void saveRecoveryFile(const std::string& path, const Catalogue& catalogue);
