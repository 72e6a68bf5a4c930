/*
 * Reads and writes the search page's display choice under its own settings section, turning the
 * stored texts into a ResultsDisplay and back.
 */
#include "storage/ResultsDisplay.h"

#include <charconv>
#include <string>

namespace {
constexpr std::string_view section = "SearchPage";
constexpr std::string_view resultsAsKey = "ResultsAs";
constexpr std::string_view tileSizeKey = "TileSize";
constexpr std::string_view asList = "list";
constexpr std::string_view asGallery = "gallery";

int tileSizeFrom(const std::string& text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars must consume the whole text: "2" gives 2, while "2x", "", "-1" or "4" give the
    // default 1.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && size >= 0 && size < ResultsDisplay::tileSizes ? size
                                                                  : ResultsDisplay::defaultTileSize;
}
} // namespace

ResultsDisplay resultsDisplayIn(const IniFile& settings) {
    // Any value other than "gallery", a missing one included, means the list.
    return {.gallery = settings.value(section, resultsAsKey) == asGallery,
            .tileSize = tileSizeFrom(settings.value(section, tileSizeKey))};
}

void setResultsDisplay(IniFile& settings, const ResultsDisplay& display) {
    settings.setValue(section, resultsAsKey, display.gallery ? asGallery : asList);
    settings.setValue(section, tileSizeKey, std::to_string(display.tileSize));
}
