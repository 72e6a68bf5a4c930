#pragma once

#include "core/Catalogue.h"
#include "storage/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class LoadOutcome {
    Read,           // the whole catalogue was read
    RefusedVersion, // made by a newer version (20 and above); nothing changed
    Damaged,        // the file ends early or holds a record no writer makes;
                    // what was read before the damage stays
};

struct LoadResult {
    LoadOutcome outcome;
    std::int32_t version; // the file's version, 0 when even that was missing
};

// Reads a catalogue file into the catalogue: header values, both tables (rows
// 1 to n; rows below stay), the user name and the cards, which replace
// cardList. dispList and the rest are the caller's. Files up to version 9 get
// today's date. The file is streamed with read access only, so memory follows
// the bytes really read, whatever the file claims. Only a regular file is
// read; anything else, or a file that cannot be opened or read, gives
// FileError 103 with its reason, the only error that leaves besides
// LoadStopped.
//
// goOn, when given, hears every few thousand cards how many bytes are read of
// all; when it answers false the reading stops with LoadStopped, leaving the
// catalogue read into partly filled, to be dropped.
struct LoadStopped {};
using LoadProgress = std::function<bool(std::size_t done, std::size_t all)>;
LoadResult loadCatalogue(const std::string& path, Catalogue& catalogue,
                         const LoadProgress& goOn = {});

// The same from the file's bytes, or from any reader.
LoadResult readCatalogue(std::string_view bytes, Catalogue& catalogue);
LoadResult readCatalogue(ByteReader& in, Catalogue& catalogue, const LoadProgress& goOn = {});
