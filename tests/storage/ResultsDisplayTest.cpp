/*
 * Tests reading and writing how search results are shown, gallery or list with a tile size, under
 * the SearchPage section of an IniFile. From the cases: section and key names match in any case
 * and blanks around values are dropped, but only the exact values gallery and list count, and
 * anything else gives the list. A tile size is kept only as a whole number from 0 to 3; anything
 * else, a missing size included, gives 1.
 */
#include "storage/ResultsDisplay.h"

#include <gtest/gtest.h>

namespace {
struct DisplayCase {
    const char* name;
    const char* text;
    ResultsDisplay expected;
};

TEST(ResultsDisplay, AMissingOrBadValueGivesTheListOrTheDefaultSize) {
    const DisplayCase cases[] = {
        {"the gallery, large tiles", "[SearchPage]\nResultsAs=gallery\nTileSize=3\n", {true, 3}},
        {"the list, smallest tiles", "[SearchPage]\nResultsAs=list\nTileSize=0\n", {false, 0}},
        {"names in another case", "[searchpage]\nresultsas=gallery\ntilesize=2\n", {true, 2}},
        {"blanks around the value", "[SearchPage]\nResultsAs = gallery \nTileSize= 2\n", {true, 2}},
        {"no settings", "", {false, 1}},
        {"only the placement", "[Form]\nLeft=10\n", {false, 1}},
        {"an unknown way", "[SearchPage]\nResultsAs=tiles\nTileSize=2\n", {false, 2}},
        {"the value's case differs", "[SearchPage]\nResultsAs=Gallery\n", {false, 1}},
        {"a size too large", "[SearchPage]\nResultsAs=gallery\nTileSize=4\n", {true, 1}},
        {"a negative size", "[SearchPage]\nTileSize=-1\n", {false, 1}},
        {"a size not a number", "[SearchPage]\nTileSize=large\n", {false, 1}},
        {"a size with a tail", "[SearchPage]\nTileSize=2x\n", {false, 1}},
        {"an empty size", "[SearchPage]\nTileSize=\n", {false, 1}},
    };
    for (const DisplayCase& c : cases)
        EXPECT_EQ(resultsDisplayIn(IniFile(c.text)), c.expected) << c.name;
}

// The keys go into their own section and leave the placement's as they stand.
TEST(ResultsDisplay, WrittenBesideThePlacementAndReadBack) {
    // Writing twice changes the keys in place: one SearchPage section follows Form, in the file's
    // CRLF line breaks.
    IniFile settings("[Form]\r\nLeft=300\r\n");
    setResultsDisplay(settings, {.gallery = true, .tileSize = 3});
    setResultsDisplay(settings, {.gallery = false, .tileSize = 0});
    EXPECT_EQ(settings.text(),
              "[Form]\r\nLeft=300\r\n[SearchPage]\r\nResultsAs=list\r\nTileSize=0\r\n");
    setResultsDisplay(settings, {.gallery = true, .tileSize = 2});
    EXPECT_EQ(resultsDisplayIn(settings), (ResultsDisplay{.gallery = true, .tileSize = 2}));
    EXPECT_EQ(settings.value("Form", "Left"), "300");
}
} // namespace
