/*
 * Tests the CSV layer on its own. appendCsvField quotes a field only when it holds a comma, a
 * quote, a CR or an LF. readCsvRecords splits text into records, each with its fields, the line it
 * starts on and a malformed flag. Every quoting case is written and then read back, so the writer
 * and the reader are checked against each other. CsvRecordReader is driven record by record
 * through next.
 */
#include "ui/exchange/CsvRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A field's text and the exact bytes appendCsvField must write for it.
struct Quoting {
    std::string field;
    std::string written;
};

TEST(CsvRecords, FieldsAreQuotedOnlyWhenTheyHoldADelimiter) {
    // Inner quotes are doubled and the whole field is wrapped: say "hi" is written as "say
    // ""hi""". The empty field is written as nothing at all.
    const std::vector<Quoting> cases = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line\r\nnext", "\"line\r\nnext\""},
        {"bare\nLF", "\"bare\nLF\""},
        {"bare\rCR", "\"bare\rCR\""},
        // The second byte of ソ is a backslash, nothing to quote.
        {"\x83\x5c", "\x83\x5c"},
    };
    for (const Quoting& c : cases) {
        std::string out;
        appendCsvField(out, c.field);
        EXPECT_EQ(out, c.written) << c.field;
        // The appended ",next\r\n" makes the written field the first of two, so leaked quotes or
        // line breaks would split the record or move "next".
        const std::vector<CsvRecord> read = readCsvRecords(out + ",next\r\n");
        ASSERT_EQ(read.size(), 1u) << c.field;
        EXPECT_EQ(read[0].fields, (std::vector<std::string>{c.field, "next"}));
        EXPECT_FALSE(read[0].malformed);
    }
}

TEST(CsvRecords, RecordsKnowTheLineTheyStartOn) {
    const std::string text = "a,b\r\n"
                             "\"two\r\nlines\",c\n"
                             "\n"
                             "d,\"cr\ronly\"\r"
                             "e,";
    const std::vector<CsvRecord> read = readCsvRecords(text);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].line, 1);
    EXPECT_EQ(read[1].line, 2);
    EXPECT_EQ(read[1].fields, (std::vector<std::string>{"two\r\nlines", "c"}));
    EXPECT_EQ(read[2].line, 5) << "the empty line 4 holds no record";
    EXPECT_EQ(read[2].fields, (std::vector<std::string>{"d", "cr\ronly"}));
    EXPECT_EQ(read[3].line, 7);
    EXPECT_EQ(read[3].fields, (std::vector<std::string>{"e", ""}));
}

TEST(CsvRecords, BrokenQuotingMarksTheRecordAndTheNextOneStillReads) {
    // Text after a closing quote marks only that record, and reading goes on at the next line.
    const std::vector<CsvRecord> junkAfterQuote = readCsvRecords("\"a\"b,c\r\nd\r\n");
    ASSERT_EQ(junkAfterQuote.size(), 2u);
    EXPECT_TRUE(junkAfterQuote[0].malformed);
    EXPECT_FALSE(junkAfterQuote[1].malformed);
    EXPECT_EQ(junkAfterQuote[1].fields, std::vector<std::string>{"d"});
    EXPECT_EQ(junkAfterQuote[1].line, 2);

    // A quote that is never closed takes in the rest of the text, "y" included, as one malformed
    // record that keeps its starting line.
    const std::vector<CsvRecord> neverClosed = readCsvRecords("x\r\n\"open,\r\ny\r\n");
    ASSERT_EQ(neverClosed.size(), 2u);
    EXPECT_FALSE(neverClosed[0].malformed);
    EXPECT_TRUE(neverClosed[1].malformed);
    EXPECT_EQ(neverClosed[1].line, 2);
}

// Fields past those kept are counted only; a record of fewer fields after
// one of more still holds exactly its own.
TEST(CsvRecords, FieldsPastThoseKeptAreOnlyCounted) {
    // Records come back holding at most two fields, while fieldCount still counts every field, for
    // example 4 for the first line.
    CsvRecordReader reader("a,b,c,d\r\ne\r\nf,g,h\r\n", 1, 2);
    CsvRecord record;
    const std::vector<std::pair<std::vector<std::string>, std::size_t>> expected = {
        {{"a", "b"}, 4}, {{"e"}, 1}, {{"f", "g"}, 3}};
    for (const auto& [fields, count] : expected) {
        ASSERT_TRUE(reader.next(record));
        EXPECT_EQ(record.fields, fields);
        EXPECT_EQ(record.fieldCount, count);
    }
    EXPECT_FALSE(reader.next(record));
}

} // namespace
