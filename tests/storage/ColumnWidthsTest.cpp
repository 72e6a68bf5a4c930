/*
 * Tests columnWidthsIn, which takes a grid's widths from the ColumnWidths section of the settings
 * text, but only when the key holds exactly the requested number of widths. Also tests
 * setColumnWidths, which writes widths back without disturbing other sections.
 */
#include "storage/ColumnWidths.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct WidthsCase {
    const char* name;
    const char* text;
    std::vector<int> expected; // empty: the designed widths hold
};

TEST(ColumnWidths, OnlyAFullListOfPlausibleWidthsIsTaken) {
    // Section and key names match in any letter case. The list must have exactly three entries,
    // each a whole number from 1 to 9999; otherwise nothing is taken.
    const WidthsCase cases[] = {
        {"three widths", "[ColumnWidths]\ngridList=40,120,9999\n", {40, 120, 9999}},
        {"the section named in another case", "[columnwidths]\nGRIDLIST=1,2,3\n", {1, 2, 3}},
        {"no key", "[ColumnWidths]\ngridMainCateg=40,120,100\n", {}},
        {"no section", "[Form]\nLeft=10\n", {}},
        {"too few", "[ColumnWidths]\ngridList=40,120\n", {}},
        {"too many", "[ColumnWidths]\ngridList=40,120,100,100\n", {}},
        {"an empty width", "[ColumnWidths]\ngridList=40,,100\n", {}},
        {"a trailing comma", "[ColumnWidths]\ngridList=40,120,100,\n", {}},
        {"a zero width", "[ColumnWidths]\ngridList=0,120,100\n", {}},
        {"a negative width", "[ColumnWidths]\ngridList=40,-120,100\n", {}},
        {"too wide", "[ColumnWidths]\ngridList=40,10000,100\n", {}},
        {"not a number", "[ColumnWidths]\ngridList=40,wide,100\n", {}},
        {"an empty value", "[ColumnWidths]\ngridList=\n", {}},
    };
    for (const WidthsCase& c : cases)
        EXPECT_EQ(columnWidthsIn(IniFile(c.text), "gridList", 3), c.expected) << c.name;
}

// The widths go into their own section and leave the placement's keys as
// they stand.
TEST(ColumnWidths, WidthsWrittenAreReadBackBesideThePlacement) {
    // The settings use CRLF line ends, and the section added after Form keeps them.
    IniFile settings("[Form]\r\nLeft=300\r\nTop=10\r\n");
    setColumnWidths(settings, "gridList", {40, 150, 90});
    setColumnWidths(settings, "gridExpCateg", {98, 98});
    // Writing gridList a second time replaces its value in place, so it stays ahead of
    // gridExpCateg.
    setColumnWidths(settings, "gridList", {40, 160, 90});
    EXPECT_EQ(settings.text(), "[Form]\r\nLeft=300\r\nTop=10\r\n[ColumnWidths]\r\n"
                               "gridList=40,160,90\r\ngridExpCateg=98,98\r\n");
    EXPECT_EQ(columnWidthsIn(settings, "gridList", 3), std::vector<int>({40, 160, 90}));
    EXPECT_EQ(columnWidthsIn(settings, "gridExpCateg", 2), std::vector<int>({98, 98}));
}
} // namespace
