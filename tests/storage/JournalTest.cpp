/*
 * Tests the journal format and its file helpers. A journal is a fixed header that ties it to one
 * data file by size and SHA-256 hash, followed by records of a type and a payload, each guarded by
 * a checksum over its head and another over its payload. journalHeaderBytes and journalRecordBytes
 * encode. parseJournal decodes and sorts the result into continues, damaged or foreign, keeping
 * whole records and dropping a torn tail, while readJournal adds absent for a missing file. The
 * remaining tests cover the header of a data file on disk, setting a journal aside and where the
 * journal lives.
 */
#include "storage/Journal.h"
#include "storage/Crc32c.h"
#include "storage/FileError.h"
#include "storage/ProgramPaths.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

namespace {
// Writes the low bytes of value lowest first; the char cast keeps the low eight bits of each
// shift, so littleEndian(1, 4) is a 1 byte followed by three zeros.
std::string littleEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte)
        text += static_cast<char>(value >> (8 * byte));
    return text;
}

// Headers of two different byte strings, so a journal made for one reads as foreign against the
// other.
const JournalHeader dataFile = journalHeaderOf("the data file's bytes");
const JournalHeader otherDataFile = journalHeaderOf("the data file's bytes, saved again");

// One entry of each type, with awkward payloads: a zero inside, which needs its length given to
// the string constructor, an empty one, zeros only, bytes above 0x7f, and a long one.
const std::vector<JournalEntry> sampleEntries = {
    {JournalEntryType::origin, "the catalogue as it was"},
    {JournalEntryType::perform, std::string("a command\0with a zero", 21)},
    {JournalEntryType::perform, ""},
    {JournalEntryType::undo, std::string(300, '\0')},
    {JournalEntryType::redo, "\x83\x94\x83\x40\x83\x8b"},
    {JournalEntryType::perform, std::string(1000, 'p')},
};

std::string journalOf(const JournalHeader& header, const std::vector<JournalEntry>& entries) {
    std::string bytes = journalHeaderBytes(header);
    for (const JournalEntry& entry : entries)
        bytes += journalRecordBytes(entry);
    return bytes;
}

// Where each sample record starts, and last where the journal ends.
std::vector<std::size_t> recordStarts() {
    // Holds one value more than there are entries: each start adds a record head and the payload's
    // size to the one before, so the last value equals the whole journal's length.
    std::vector<std::size_t> starts{journalHeaderSize};
    for (const JournalEntry& entry : sampleEntries)
        starts.push_back(starts.back() + journalRecordHeadSize + entry.payload.size());
    return starts;
}

std::vector<JournalEntry> firstEntries(std::size_t count) {
    return {sampleEntries.begin(), sampleEntries.begin() + static_cast<std::ptrdiff_t>(count)};
}

// A record head with sound checksums over whatever it says.
std::string recordWith(std::uint32_t length, std::uint8_t type, std::string_view payload) {
    // The head is the length in four bytes, the type in one and the payload checksum in four, then
    // a checksum over those nine bytes; both checksums match whatever length and type are given,
    // so a test reaches the checks behind them.
    std::string head =
        littleEndian(length, 4) + static_cast<char>(type) + littleEndian(crc32c(payload), 4);
    return head + littleEndian(crc32c(head), 4) + std::string(payload);
}
} // namespace

// The layout spelt out byte by byte, so that a change to it cannot pass as a
// matching change to the reader.
TEST(JournalFormat, HeaderAndRecordsAreLaidOutAsDocumented) {
    // Each byte of the size differs, so a wrong byte order would show.
    JournalHeader header{0x0102030405060708, {}};
    for (std::size_t i = 0; i < header.dataFileHash.size(); ++i)
        header.dataFileHash[i] = static_cast<std::uint8_t>(0xa0 + i);
    // Eight magic bytes, version 1 in four bytes, the size in eight, the 32 hash bytes, then a
    // checksum over all of them: 56 bytes in all.
    std::string expected =
        std::string("VRDLJRNL") + littleEndian(1, 4) + "\x08\x07\x06\x05\x04\x03\x02\x01" +
        std::string(reinterpret_cast<const char*>(header.dataFileHash.data()), 32);
    expected += littleEndian(crc32c(expected), 4);
    EXPECT_EQ(expected, journalHeaderBytes(header));
    EXPECT_EQ(journalHeaderSize, expected.size());

    // Length 3 and type byte 2 for undo, then the payload checksum as a literal rather than
    // through crc32c, so the checksum function is pinned as well.
    const std::string head = std::string("\x03\x00\x00\x00\x02", 5) + littleEndian(0x364b3fb7, 4);
    EXPECT_EQ(head + littleEndian(crc32c(head), 4) + "abc",
              journalRecordBytes({JournalEntryType::undo, "abc"}));
}

TEST(JournalFormat, EveryEntryReadsBackAsWritten) {
    const JournalRead read = parseJournal(journalOf(dataFile, sampleEntries), dataFile);
    EXPECT_EQ(JournalState::continues, read.state);
    EXPECT_EQ(sampleEntries, read.entries);
    EXPECT_FALSE(read.tornTailDropped);

    const JournalRead empty = parseJournal(journalHeaderBytes(dataFile), dataFile);
    EXPECT_EQ(JournalState::continues, empty.state);
    EXPECT_TRUE(empty.entries.empty());
}

// A power cut may end the file anywhere in the records written last.
TEST(JournalFormat, ACutInTheLastTwoRecordsRecoversExactlyTheWholeRecordsBeforeIt) {
    const std::string journal = journalOf(dataFile, sampleEntries);
    const std::vector<std::size_t> starts = recordStarts();
    const std::size_t records = sampleEntries.size();
    // With six records, starts has seven values: a cut at starts[4] keeps four entries and drops
    // nothing, a cut at starts[4] + 1 keeps four and marks a torn tail, and a cut at the full
    // length keeps all six.
    for (std::size_t cut = starts[records - 2]; cut <= journal.size(); ++cut) {
        const std::size_t whole = cut >= starts[records]       ? records
                                  : cut >= starts[records - 1] ? records - 1
                                                               : records - 2;
        const bool atBoundary = cut == starts[whole];
        const JournalRead read = parseJournal(std::string_view(journal).substr(0, cut), dataFile);
        ASSERT_EQ(JournalState::continues, read.state) << "cut at " << cut;
        ASSERT_EQ(firstEntries(whole), read.entries) << "cut at " << cut;
        ASSERT_EQ(!atBoundary, read.tornTailDropped) << "cut at " << cut;
    }
}

TEST(JournalFormat, WhatAPowerCutLeavesAtTheEndIsDroppedAsATornTail) {
    const std::string journal = journalOf(dataFile, sampleEntries);
    const std::size_t lastStart = recordStarts()[sampleEntries.size() - 1];
    std::string lastFlipped = journal;
    // Flips the case of the final 'p' of the last payload, so only its payload checksum fails.
    lastFlipped[journal.size() - 1] ^= 0x20;
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t whole;
    };
    // Each case ends in bytes that no whole record follows, and each sets tornTailDropped even
    // when every record before them is whole; "xyz" is three bytes, too few for a record head.
    const Case cases[] = {
        {"zeros after the records", journal + std::string(5000, '\0'), sampleEntries.size()},
        {"zeros in place of the last record",
         journal.substr(0, lastStart) + std::string(journal.size() - lastStart, '\0'),
         sampleEntries.size() - 1},
        {"the last payload fails its checksum", lastFlipped, sampleEntries.size() - 1},
        {"the last payload fails, zeros after it", lastFlipped + std::string(100, '\0'),
         sampleEntries.size() - 1},
        {"part of a head that is no record", journal + "xyz", sampleEntries.size()},
    };
    for (const Case& c : cases) {
        const JournalRead read = parseJournal(c.bytes, dataFile);
        EXPECT_EQ(JournalState::continues, read.state) << c.what;
        EXPECT_EQ(firstEntries(c.whole), read.entries) << c.what;
        EXPECT_TRUE(read.tornTailDropped) << c.what;
    }
}

TEST(JournalFormat, AFaultBeforeTheLastRecordMakesTheWholeJournalDamaged) {
    const std::string journal = journalOf(dataFile, sampleEntries);
    const std::vector<std::size_t> starts = recordStarts();
    // Every byte of a record in the middle, and of the header.
    for (std::size_t at = starts[1]; at < starts[2]; ++at) {
        std::string flipped = journal;
        flipped[at] ^= 0x01;
        EXPECT_EQ(JournalState::damaged, parseJournal(flipped, dataFile).state) << "byte " << at;
    }
    // The header's checksum covers all its other bytes, so a flip even in the hash gives damaged
    // rather than foreign.
    for (std::size_t at = 0; at < journalHeaderSize; ++at) {
        std::string flipped = journal;
        flipped[at] ^= 0x80;
        EXPECT_EQ(JournalState::damaged, parseJournal(flipped, dataFile).state) << "byte " << at;
    }
}

TEST(JournalFormat, WhatNoWriterMakesIsDamage) {
    const std::string header = journalHeaderBytes(dataFile);
    std::string newerVersion = header;
    // Offset 8 is the version's low byte, right after the magic; the header checksum is recomputed
    // so that only the version differs.
    newerVersion[8] = 2;
    newerVersion.replace(journalHeaderSize - 4, 4,
                         littleEndian(crc32c(newerVersion.substr(0, journalHeaderSize - 4)), 4));
    std::mt19937 random(20240501);
    std::string noise(4096, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    std::string failingRecord = journalRecordBytes(sampleEntries[0]);
    // The "?" after this record in the case below makes a failing payload with more bytes after
    // it, which is damage rather than a torn tail.
    failingRecord.back() ^= 0x01;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"an empty file", ""},
        {"a header cut short", header.substr(0, journalHeaderSize - 1)},
        {"a later version", newerVersion},
        {"random bytes", noise},
        {"random bytes after a header", header + noise},
        {"an unknown type",
         header + recordWith(3, 9, "abc") + journalRecordBytes(sampleEntries[0])},
        {"an unknown type as the last record", header + recordWith(3, 0, "abc")},
        {"a length over the limit", header + recordWith(journalPayloadLimit + 1, 1, "")},
        {"a payload failing before other bytes", header + failingRecord + "?"},
    };
    for (const Case& c : cases) {
        const JournalRead read = parseJournal(c.bytes, dataFile);
        EXPECT_EQ(JournalState::damaged, read.state) << c.what;
        // A damaged journal yields no entries, not even the whole records before the fault.
        EXPECT_TRUE(read.entries.empty()) << c.what;
    }
}

TEST(JournalFormat, AJournalOfAnotherDataFileIsForeign) {
    const JournalRead read = parseJournal(journalOf(otherDataFile, sampleEntries), dataFile);
    EXPECT_EQ(JournalState::foreign, read.state);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_EQ(JournalState::foreign,
              parseJournal(journalHeaderBytes(journalHeaderOf("")), dataFile).state)
        << "a journal of no data file yet, once the file exists";
}

class JournalFiles : public testing::Test {
protected:
    TempFolder folder;
    const std::string journal = folder.file("Vrdel010.journal");
};

TEST_F(JournalFiles, AHeaderIsTheSizeAndHashOfTheFileOnDisk) {
    const std::string bytes = std::string(3 << 20, 'c') + "and a tail";
    writeFileBytes(folder.file("data.vrd"), bytes);
    const JournalHeader header = journalHeaderOfFile(folder.file("data.vrd"));
    EXPECT_EQ(bytes.size(), header.dataFileSize);
    EXPECT_EQ(sha256(bytes), header.dataFileHash);
    EXPECT_EQ(journalHeaderOf(bytes), header);

    // A missing data file gives the header of empty bytes, with size 0, instead of an error; a
    // folder in its place throws.
    EXPECT_EQ(journalHeaderOf(""), journalHeaderOfFile(folder.file("missing.vrd")))
        << "no data file yet";
    EXPECT_EQ(0u, journalHeaderOfFile(folder.file("missing.vrd")).dataFileSize);
    EXPECT_THROW(journalHeaderOfFile(folder.path()), FileError);
}

TEST_F(JournalFiles, AJournalIsReadFromItsFile) {
    EXPECT_EQ(JournalState::absent, readJournal(journal, dataFile).state);
    writeFileBytes(journal, journalOf(dataFile, sampleEntries));
    const JournalRead read = readJournal(journal, dataFile);
    EXPECT_EQ(JournalState::continues, read.state);
    EXPECT_EQ(sampleEntries, read.entries);
    std::filesystem::remove(journal);
    std::filesystem::create_directory(journal);
    EXPECT_THROW(readJournal(journal, dataFile), FileError);
}

TEST_F(JournalFiles, AJournalSetAsideTakesAStampedNameAndNeverReplacesAFile) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const std::time_t now = 1714558500; // 1 May 2024, 10:15:00 UTC
    writeFileBytes(journal, "first journal");
    EXPECT_EQ(journal + "-20240501-101500", setJournalAside(journal, now));

    // The plain stamp is taken by the first journal and "-2" by this file, so the second journal
    // takes "-3" and neither existing file changes.
    writeFileBytes(journal + "-20240501-101500-2", "kept by the user");
    writeFileBytes(journal, "second journal");
    EXPECT_EQ(journal + "-20240501-101500-3", setJournalAside(journal, now));

    EXPECT_EQ((std::map<std::string, std::string>{
                  {"Vrdel010.journal-20240501-101500", "first journal"},
                  {"Vrdel010.journal-20240501-101500-2", "kept by the user"},
                  {"Vrdel010.journal-20240501-101500-3", "second journal"},
              }),
              filesUnder(folder.path()));
    EXPECT_THROW(setJournalAside(journal, now), FileError) << "no journal to set aside";
}

class JournalName : public InTempProgramFolder {};

TEST_F(JournalName, TheJournalLiesBesideTheDataFileInTheProgramFolder) {
    EXPECT_EQ(folder.file("Vrdel010.journal"), journalFilePath());
    EXPECT_EQ(std::filesystem::path(dataFilePath()).parent_path(),
              std::filesystem::path(journalFilePath()).parent_path());
}
