#pragma once

#include "storage/CatalogueLoad.h"

#include <cstddef>
#include <string>
#include <string_view>

// What must hold for any input to the file readers, whatever its bytes: the
// fuzz targets check every input they make, and the regression test the
// inputs kept. Each gives an empty text when all holds, else what failed.

// Reads the catalogue from a source that hands over at most pieceSize bytes at
// a time, so that records straddle the pieces.
LoadResult readInPieces(std::string_view bytes, std::size_t pieceSize, Catalogue& catalogue);

// The catalogue reads the same at once, in pieces and from a file; a catalogue
// read whole reads back the same after it is written.
std::string catalogueReaderFault(std::string_view bytes);

// The settings text keeps every byte, and the placement written into it reads
// back as written.
std::string settingsReaderFault(std::string_view text);

// A journal is refused whole, or the entries read from it, written again,
// give its own bytes up to any torn tail and read back the same.
std::string journalReaderFault(std::string_view bytes);
