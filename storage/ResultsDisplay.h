#pragma once

#include "storage/IniFile.h"

// How the search page shows the cards on view: as the result list or as a
// gallery of tiles, and the gallery's tile size (0 smallest to 3 largest).
// Kept in a section of the settings of its own:
//   [SearchPage]
//   ResultsAs=list|gallery
//   TileSize=0..3
struct ResultsDisplay {
    static constexpr int tileSizes = 4;
    static constexpr int defaultTileSize = 1;

    bool gallery = false;
    int tileSize = defaultTileSize;

    bool operator==(const ResultsDisplay&) const = default;
};

// A missing or unreadable value (a hand-edited file) gives the list, or the
// default tile size, each on its own.
ResultsDisplay resultsDisplayIn(const IniFile& settings);
void setResultsDisplay(IniFile& settings, const ResultsDisplay& display);
