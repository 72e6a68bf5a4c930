/*
 * Tests the binary record format: length-prefixed texts of two sizes, up to 255 bytes for readText
 * and writeText and up to 4000 for the long ones, and grids of cells read into and written from a
 * CategoryTable. Reading goes through ByteReader and throws DamagedData on any record it refuses.
 * Writing goes through ByteWriter, driven by writtenBy through a 64-byte buffer, and is compared
 * with records built by hand from textRecord and int32Bytes. Writers cut overlong texts at a whole
 * double-byte character, and the grid reader sizes the table from the counts but leaves it as it
 * was when the counts are absurd.
 */
#include "storage/Records.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

namespace {
// What a write gives, through a buffer small enough that records straddle its
// flushes and long texts bypass it.
std::string writtenBy(const std::function<void(ByteWriter&)>& write) {
    std::string bytes;
    // Each flushed part is appended to bytes; the final flush hands over whatever the buffer still
    // holds, without which the tail would be missing.
    ByteWriter out([&bytes](std::string_view part) { bytes += part; }, 64);
    write(out);
    out.flush();
    return bytes;
}

// count empty text records, the bytes of count empty cells.
std::string emptyRecords(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += textRecord("");
    return bytes;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    bool longText;
    // longText picks readLongText over readText.
    std::optional<std::string> expected; // nothing: the record is damage
};

TEST(TextRecords, ReadTextsAndRefuseDamagedRecords) {
    const std::string ascii255(255, 'x');
    const std::string ascii4000(4000, 'y');
    // From the cases: the length counts the text and its closing zero, and bytes after the first
    // zero are dropped; a length of zero or less, a text over 255 bytes (4000 for a long text), a
    // last byte that is not zero, too few bytes, or a length of under four bytes is damage.
    const ReadCase cases[] = {
        {"empty text", textRecord(""), false, ""},
        {"Japanese text", textRecord(cp932FromUtf8("黒のジャケット")), false,
         cp932FromUtf8("黒のジャケット")},
        {"bytes after the first zero dropped", int32Bytes(6) + std::string("ab\0cd\0", 6), false,
         "ab"},
        {"255 bytes", textRecord(ascii255), false, ascii255},
        {"256 bytes in a text record", textRecord(ascii255 + "x"), false, std::nullopt},
        {"4000 bytes in a long record", textRecord(ascii4000), true, ascii4000},
        {"4001 bytes in a long record", textRecord(ascii4000 + "y"), true, std::nullopt},
        {"zero length", int32Bytes(0) + "abc", false, std::nullopt},
        {"negative length", int32Bytes(-5) + "abc", false, std::nullopt},
        {"huge length", int32Bytes(INT_MAX) + "abc", true, std::nullopt},
        {"no zero byte", int32Bytes(3) + "abc" + std::string(1, '\0'), false, std::nullopt},
        {"bytes end early", int32Bytes(10) + "abc", false, std::nullopt},
        {"length cut short", std::string("\x01\x00", 2), false, std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader in(c.bytes);
        if (c.expected) {
            EXPECT_EQ(*c.expected, c.longText ? readLongText(in) : readText(in));
        } else {
            EXPECT_THROW(c.longText ? readLongText(in) : readText(in), DamagedData);
        }
    }
}

struct CutCase {
    const char* name;
    std::string text;
    bool longText;
    std::string expected;
};

TEST(TextRecords, OverlongTextsAreCutAtAWholeCharacter) {
    const std::string a254(254, 'a');
    const std::string hiragana = "\x82\xa0";   // あ
    const std::string lookAlikes = "\x81\x81"; // ＝: its trail byte is a lead byte too
    std::string lookAlikes256;
    for (int i = 0; i < 128; ++i)
        lookAlikes256 += lookAlikes;
    // Worked example: 254 'a' plus a two-byte character is 256 bytes, and a cut at 255 would keep
    // only its lead byte, so the whole character goes and 254 bytes remain; in the look-alike case
    // byte 255 begins a pair, which only a walk from the start can tell, so 254 bytes are kept.
    const CutCase cases[] = {
        {"double-byte character split by the limit", a254 + hiragana, false, a254},
        {"single bytes", std::string(256, 'a'), false, std::string(255, 'a')},
        {"exactly at the limit", a254 + "b", false, a254 + "b"},
        {"character ending at the limit", std::string(253, 'a') + hiragana + "b", false,
         std::string(253, 'a') + hiragana},
        {"trail bytes looking like lead bytes", lookAlikes256, false, lookAlikes256.substr(0, 254)},
        {"half-width katakana are single bytes", std::string(300, '\xb1'), false,
         std::string(255, '\xb1')},
        {"memo split by its limit", std::string(3999, 'm') + hiragana, true,
         std::string(3999, 'm')},
        {"memo within its limit", std::string(4000, 'm'), true, std::string(4000, 'm')},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = writtenBy([&](ByteWriter& out) {
            if (c.longText)
                writeLongText(out, c.text);
            else
                writeText(out, c.text);
        });
        // The expected bytes are the cut text as a record, so its length field matches the cut.
        EXPECT_EQ(textRecord(c.expected), written);
    }
}

TEST(TableBlocks, RowCountIsTheLargerOfTwentyAndNPlusFive) {
    const std::pair<int, int> cases[] = {{0, 20}, {3, 20}, {14, 20}, {15, 20}, {16, 21}, {40, 45}};
    for (const auto& [rows, expectedRowCount] : cases) {
        SCOPED_TRACE(rows);
        CategoryTable table;
        table.setRowCount(50);
        table.setCell(2, 0, "heading");
        table.setCell(1, rows + 1, "below");
        // A block is the row count, the column count, then rows times columns cells row by row;
        // the heading row 0 is not in it, so data rows start at 1. Worked example: 16 rows give
        // max(20, 16 + 5) = 21 table rows, 15 give max(20, 20) = 20.
        const std::string block = int32Bytes(rows) + int32Bytes(6) + emptyRecords(rows * 6);
        ByteReader in(block);
        readGrid(in, table);
        EXPECT_EQ(expectedRowCount, table.rowCount());
        EXPECT_EQ(6, table.columnCount());
        // The reader must consume exactly the block.
        EXPECT_EQ(0u, in.remaining());
        EXPECT_EQ("heading", table.cell(2, 0)) << "the heading row is never read";
        EXPECT_EQ("below", table.cell(1, rows + 1)) << "rows below n are not touched";
    }
}

TEST(TableBlocks, RowsBeyondTheTableGrowItAsTheyAreRead) {
    CategoryTable table;
    const std::string block =
        int32Bytes(100) + int32Bytes(3) + emptyRecords(99 * 3) + textRecords({"a", "b", "c"});
    ByteReader in(block);
    readGrid(in, table);
    EXPECT_EQ(105, table.rowCount());
    EXPECT_EQ(3, table.columnCount());
    EXPECT_EQ("c", table.cell(2, 100));

    // Longer texts end the bytes inside row 61, though 100 rows of empty
    // texts would have fitted: the rows read so far stay.
    std::string cutBlock = int32Bytes(100) + int32Bytes(3);
    for (int cell = 0; cell < 60 * 3; ++cell)
        cutBlock += textRecord("abcdefghij");
    cutBlock += textRecord("abc");
    ByteReader cut(cutBlock);
    CategoryTable partial;
    EXPECT_THROW(readGrid(cut, partial), DamagedData);
    // Reading ends with DamagedData, but rows 1 to 60 stay, so the table already has at least 61
    // rows.
    EXPECT_GE(partial.rowCount(), 61);
    EXPECT_EQ("abcdefghij", partial.cell(2, 60));
}

TEST(TableBlocks, AbsurdCountsAreDamageAndLeaveTheTableAlone) {
    // Besides negative, extreme and zero-column counts and 101 columns, {2, 6} needs 12 cells but
    // only 6 follow; an empty cell takes 5 bytes, so 60 bytes are needed and 30 remain, and the
    // counts are refused before any row is stored.
    const std::pair<int, int> cases[] = {
        {-1, 6}, {1, -6}, {0, 1000000}, {INT_MAX, 6}, {1, INT_MAX}, {1 << 20, 0}, {2, 6},
        {0, 0},  {1, 0},  {5000000, 0}, {INT_MIN, 6}, {1, INT_MIN}, {0, 101},
    };
    for (const auto& [rows, columns] : cases) {
        SCOPED_TRACE(testing::Message() << rows << " rows, " << columns << " columns");
        CategoryTable table;
        table.setCell(0, 1, "kept");
        const CategoryTable before = table;
        const std::string block = int32Bytes(rows) + int32Bytes(columns) + emptyRecords(6);
        ByteReader in(block);
        EXPECT_THROW(readGrid(in, table), DamagedData);
        // The tables compare as wholes, so any change, even to the row count, fails here.
        EXPECT_EQ(before, table);
    }
}

TEST(TableBlocks, RowsUpToTheLastUsedAreWrittenWithEmptyCells) {
    CategoryTable table;
    table.setRowCount(8);
    table.setCell(0, 0, "heading");
    table.setCell(0, 1, "A");
    table.setCell(3, 2, "B");
    table.setCell(5, 5, "C");
    const std::string written = writtenBy([&](ByteWriter& out) { writeGrid(out, table); });

    // Worked example: the last used row is 5, so 5 rows of 6 cells are written, empty ones
    // included; the heading row and the table's rows 6 and 7 are not.
    const std::string expected = int32Bytes(5) + int32Bytes(6) +                       //
                                 textRecord("A") + emptyRecords(5) +                   // row 1
                                 emptyRecords(3) + textRecord("B") + emptyRecords(2) + // row 2
                                 emptyRecords(12) +                 // rows 3 and 4
                                 emptyRecords(5) + textRecord("C"); // row 5
    EXPECT_EQ(expected, written);

    CategoryTable readBack;
    ByteReader in(written);
    // Reading back must restore every data cell that was written.
    readGrid(in, readBack);
    for (int row = 1; row <= 5; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(table.cell(column, row), readBack.cell(column, row));
}
} // namespace
