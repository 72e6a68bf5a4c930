/*
 * Tests the catalogue file format through saveCatalogue, loadCatalogue and readCatalogue. It
 * covers byte-exact output against fixtures, full round trips, progress reporting and stopping,
 * length limits on texts, the version field, skipped header fields, identification-code counts
 * gathered while reading, and input fed in pieces of any size. Tests that touch the disk write
 * under InTempProgramFolder's temporary folder. readCatalogue and readInPieces take the bytes
 * directly.
 */
#include "core/CatalogueReplacement.h"
#include "core/IdNumbers.h"
#include "core/ListTool.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"

#include "fuzz/ReaderChecks.h"
#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
class CatalogueFile : public InTempProgramFolder {};

// The date must equal the one stored in the fixture for the bytes to match; every other field
// stays at its default.
TEST_F(CatalogueFile, EmptyCatalogueIsWrittenByteForByte) {
    Catalogue catalogue;
    catalogue.fileDate = 45000;
    const std::string path = folder.file("empty.vrd");
    saveCatalogue(path, catalogue);
    EXPECT_EQ(readFileBytes(fixturePath("empty.vrd")), readFileBytes(path));
}

// A file with no cards still loads as one card, blank except for Number "1". cardFieldsByIndex
// holds member pointers, so every field of the card is compared through them.
TEST_F(CatalogueFile, NoCardsReadsAsOneBlankCardNumberedOne) {
    Catalogue catalogue;
    const LoadResult result = loadCatalogue(fixturePath("empty.vrd"), catalogue);
    EXPECT_EQ(LoadOutcome::Read, result.outcome);
    EXPECT_EQ(10, result.version);
    EXPECT_EQ(45000, catalogue.fileDate);
    ASSERT_EQ(1, catalogue.cardList.count());
    TCard blank;
    blank.Number = "1";
    for (auto field : cardFieldsByIndex)
        EXPECT_EQ(blank.*field, (*catalogue.cardList.item(0)).*field);
}

TEST_F(CatalogueFile, SavedCatalogueReadsBackWhole) {
    Catalogue saved;
    fillSampleCatalogue(saved);
    const std::string path = folder.file("round.vrd");
    saveCatalogue(path, saved);

    Catalogue loaded;
    const LoadResult result = loadCatalogue(path, loaded);
    EXPECT_EQ(LoadOutcome::Read, result.outcome);
    EXPECT_EQ(saved.fileDate, loaded.fileDate);
    EXPECT_EQ(saved.fileFlag, loaded.fileFlag);
    EXPECT_EQ(saved.userName, loaded.userName);
    // Rows are compared only up to the last one used in the main table, across six columns of both
    // tables.
    for (int row = 1; row <= lastUsedRow(saved.mainTable); ++row)
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(saved.mainTable.cell(column, row), loaded.mainTable.cell(column, row));
            EXPECT_EQ(saved.expTable.cell(column, row), loaded.expTable.cell(column, row));
        }
    expectSameCards(saved.cardList, loaded.cardList);
    EXPECT_EQ(readFileBytes(path), catalogueBytes(loaded)) << "a second save changes nothing";
}

// The progress hears the bytes read growing up to the file's size, and a
// progress that says stop ends the reading there.
TEST_F(CatalogueFile, AReadingTellsItsProgressAndStopsWhenTold) {
    Catalogue saved;
    // Enough cards for the progress callback to be called more than once.
    while (saved.cardList.count() < 10000)
        saved.addNewCard();
    const std::string path = folder.file("many.vrd");
    saveCatalogue(path, saved);
    const std::size_t fileBytes = readFileBytes(path).size();

    std::vector<std::size_t> heard;
    Catalogue loaded;
    loadCatalogue(path, loaded, [&](std::size_t done, std::size_t all) {
        EXPECT_EQ(all, fileBytes);
        heard.push_back(done);
        return true;
    });
    EXPECT_EQ(loaded.cardList.count(), 10000);
    // At one call per 4096 cards, 10000 cards give calls after cards 4096 and 8192 only. No call
    // comes at the end, so the last done value stays below the file's size.
    ASSERT_EQ(heard.size(), 2U) << "every 4096 cards";
    EXPECT_LT(heard[0], heard[1]);
    EXPECT_LT(heard[1], fileBytes);

    Catalogue stopped;
    // A callback that returns false makes the load throw LoadStopped.
    EXPECT_THROW(loadCatalogue(path, stopped, [](std::size_t, std::size_t) { return false; }),
                 LoadStopped);
}

TEST_F(CatalogueFile, OverlongTextsAreSavedCutAtAWholeCharacter) {
    // あ takes two bytes in CP932, so each text below ends with a character that would straddle its
    // limit.
    const std::string a = cp932FromUtf8("あ");
    Catalogue saved;
    newCard(saved.cardList);
    TCard& card = *saved.cardList.item(0);
    // 254 bytes plus the two-byte character would need 256; the whole character is dropped rather
    // than split, which leaves 254.
    card.Name = std::string(254, 'n') + a;
    // Once the character is cut off, the "tail" after it goes too, leaving the 3999 m's.
    card.Memo = std::string(3999, 'm') + a + "tail";
    saved.userName.clear();
    for (int i = 0; i < 200; ++i)
        saved.userName += a;
    saved.mainTable.setCell(0, 1, std::string(300, 'k'));
    const std::string path = folder.file("long.vrd");
    saveCatalogue(path, saved);

    Catalogue loaded;
    ASSERT_EQ(LoadOutcome::Read, loadCatalogue(path, loaded).outcome);
    EXPECT_EQ(std::string(254, 'n'), loaded.cardList.item(0)->Name);
    EXPECT_EQ(std::string(3999, 'm'), loaded.cardList.item(0)->Memo);
    // 200 characters make 400 bytes; the saved user name keeps 127 whole characters, which is 254
    // bytes.
    EXPECT_EQ(saved.userName.substr(0, 254), loaded.userName);
    // A plain 300-byte cell keeps its first 255 bytes.
    EXPECT_EQ(std::string(255, 'k'), loaded.mainTable.cell(0, 1));
}

// The version written into the first four bytes, the outcome expected, and whether fileDate is
// replaced by today's day number instead of the fixture's date.
struct VersionCase {
    std::int32_t version;
    LoadOutcome outcome;
    bool dateReplaced;
};

TEST_F(CatalogueFile, VersionDecidesWhetherAndHowAFileIsRead) {
    // Versions 10 to 19 are read as they stand. Version 9 and below, negatives included, are read
    // but take today's date. Version 20 and above is refused.
    const VersionCase cases[] = {
        {10, LoadOutcome::Read, false},
        {19, LoadOutcome::Read, false},
        {9, LoadOutcome::Read, true},
        {0, LoadOutcome::Read, true},
        {-5, LoadOutcome::Read, true},
        {-25, LoadOutcome::Read, true},
        {20, LoadOutcome::RefusedVersion, false},
        {INT_MAX, LoadOutcome::RefusedVersion, false},
    };
    const std::string sample = readFileBytes(fixturePath("sample.vrd"));
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.version);
        Catalogue catalogue;
        fillSampleCatalogue(catalogue);
        const Catalogue before = catalogue;
        const std::string path = folder.file("version.vrd");
        // Only the fixture's first four bytes, the version, change.
        writeFileBytes(path, int32Bytes(c.version) + sample.substr(4));

        const LoadResult result = loadCatalogue(path, catalogue);
        EXPECT_EQ(c.outcome, result.outcome);
        EXPECT_EQ(c.version, result.version);
        // A refused file must leave the catalogue exactly as it was before the load, cards
        // included.
        if (c.outcome == LoadOutcome::RefusedVersion) {
            EXPECT_EQ(before.fileDate, catalogue.fileDate);
            EXPECT_EQ(before.fileFlag, catalogue.fileFlag);
            EXPECT_EQ(before.userName, catalogue.userName);
            EXPECT_EQ(before.mainTable, catalogue.mainTable);
            EXPECT_EQ(before.expTable, catalogue.expTable);
            EXPECT_EQ(before.cardList.item(0), catalogue.cardList.item(0));
            EXPECT_EQ(before.cardList.count(), catalogue.cardList.count());
            continue;
        }
        EXPECT_EQ(c.dateReplaced ? todayDayNumber() : 45429.5, catalogue.fileDate);
        EXPECT_EQ(3, catalogue.fileFlag);
        EXPECT_EQ(4, catalogue.cardList.count());
    }
}

TEST_F(CatalogueFile, MarkersAndFixedNumbersAreSkippedUnread) {
    const std::string empty = readFileBytes(fixturePath("empty.vrd"));
    // The offset just past the header, the two empty tables and the user name in empty.vrd. From
    // there the test appends three arbitrary text records and four arbitrary 32-bit numbers, and
    // the file must still read with its one blank card.
    const std::size_t markersAt = 4 + 8 + 1 + 8 + 8 + 5; // header, two empty tables, user
    const std::string odd = empty.substr(0, markersAt) + textRecord("x") + textRecord("") +
                            textRecord("anything") + int32Bytes(-1) + int32Bytes(0) +
                            int32Bytes(12345) + int32Bytes(0);
    Catalogue catalogue;
    EXPECT_EQ(LoadOutcome::Read, readCatalogue(odd, catalogue).outcome);
    EXPECT_EQ(1, catalogue.cardList.count());
}

// The kind box's next number must not wait for a count of every card after
// a file is read, whole or cut short; the numbers are those a count gives.
TEST_F(CatalogueFile, IdentificationCodesAreCountedWhileTheCardsAreRead) {
    Catalogue saved;
    saved.mainTable.setRowCount(20);
    // Rows 1 to 3 pair each kind with the second-column value that the cards' IDs below start
    // with; C's value is empty.
    const char* const kinds[][2] = {{"A", "a"}, {"B", "b"}, {"C", ""}};
    for (int row = 0; row < 3; ++row) {
        saved.mainTable.setCell(0, row + 1, kinds[row][0]);
        saved.mainTable.setCell(1, row + 1, kinds[row][1]);
    }
    // The IDs include a gap (a - 7 beside 1 and 2), an empty ID, and x, which has none of the
    // listed forms.
    for (const char* id : {"a - 1", "a - 7", "b - 2", "", "x", "a - 2"}) {
        newCard(saved.cardList);
        saved.cardList.item(saved.cardList.count() - 1)->ID = id;
    }
    const std::string bytes = catalogueBytes(saved);
    const struct {
        const char* file;
        std::size_t size;
        bool whole;
    } files[] = {{"whole", bytes.size(), true}, {"cut in the last card", bytes.size() - 3, false}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        Catalogue read;
        readCatalogue(std::string_view(bytes).substr(0, file.size), read);
        EXPECT_EQ(file.whole, read.idCodeCounts().describes(read.cardList));
        // Opening a file hands the counts on with the cards.
        Catalogue current;
        takeReadCatalogue(current, std::move(read));
        EXPECT_EQ(file.whole, current.idCodeCounts().describes(current.cardList));
        // Z has no row in the table. For every kind, nextIDNum must still agree with getIDNum's
        // full count, even when the counts do not describe the cards.
        for (const char* kind : {"A", "B", "C", "Z"})
            EXPECT_EQ(getIDNum(current.cardList, current.mainTable, kind), current.nextIDNum(kind))
                << kind;
    }
}

// A catalogue far larger than one read piece, so that records straddle pieces.
std::string manyCardFile() {
    Catalogue catalogue;
    fillSampleCatalogue(catalogue);
    // Card n's memo is n bytes long, so record sizes vary and the file grows past 1 MiB.
    for (int card = 0; card < 3000; ++card) {
        newCard(catalogue.cardList);
        catalogue.cardList.item(card + 2)->Memo = std::string(static_cast<std::size_t>(card), 'm');
    }
    return catalogueBytes(catalogue);
}

TEST_F(CatalogueFile, AFileReadInAnyPiecesReadsAsAWhole) {
    const std::string bytes = manyCardFile();
    ASSERT_GT(bytes.size(), 1u << 20);
    // Pieces of 1 and 3 bytes split even the four-byte numbers, while 4000 and 70000 split long
    // records at varied places. Every split must read correctly and save back to the same bytes.
    for (const std::size_t pieceSize : {1, 3, 4000, 70000}) {
        SCOPED_TRACE(pieceSize);
        Catalogue catalogue;
        EXPECT_EQ(LoadOutcome::Read, readInPieces(bytes, pieceSize, catalogue).outcome);
        EXPECT_EQ(bytes, catalogueBytes(catalogue));
    }

    // The same bytes again, this time read from a file through loadCatalogue.
    const std::string path = folder.file("many.vrd");
    writeFileBytes(path, bytes);
    Catalogue catalogue;
    EXPECT_EQ(LoadOutcome::Read, loadCatalogue(path, catalogue).outcome);
    EXPECT_EQ(bytes, catalogueBytes(catalogue));
}
} // namespace
