#include "ui/exchange/CardsFromCsv.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Cp932FromUtf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A row of 23 fields, the name first and the memo (the 16th) given.
std::string row(const std::string& name, const std::string& memo = "") {
    std::string fields = name + ",1,,";
    for (int i = 4; i <= 15; ++i)
        fields += i == 4 ? "" : ",";
    fields += "," + memo;
    for (int i = 17; i <= 23; ++i)
        fields += ",";
    return fields + "\r\n";
}

TEST(CardsFromCsv, TheRowHelperMakesTwentyThreeFields) {
    const CardsFromCsv read = readCardsFromCsv(row("x", "m"));
    ASSERT_EQ(read.cards.size(), 1u);
    EXPECT_EQ(read.cards[0]->Name, "x");
    EXPECT_EQ(read.cards[0]->Memo, "m");
}

struct BadRow {
    const char* what;
    std::string row;
    const char* reason;
};

// Each bad row stands between two good ones: it is left out whole, named by
// its line, and the rows around it still make their cards.
TEST(CardsFromCsv, EachKindOfBadRowIsNamedByItsLineAndLeftOut) {
    const std::vector<BadRow> cases = {
        {"too few fields", "a,b,c\r\n", "項目が 3 個あります（23 個のはずです）"},
        {"too many fields", row("x").insert(0, "extra,"),
         "項目が 24 個あります（23 個のはずです）"},
        {"a character Shift-JIS lacks", row("シャツ👕"),
         "「品名」に Shift-JIS で表せない文字があります"},
        {"a name too long", row(std::string(256, 'n')), "「品名」が長すぎます（255 バイトまで）"},
        {"a memo too long", row("x", std::string(4001, 'm')),
         "「メモ」が長すぎます（4000 バイトまで）"},
        {"a byte no UTF-8", row("紺\xFF"), "「品名」に UTF-8 として読めないバイトがあります"},
        {"a zero byte", row(std::string("a\0b", 3)), "「品名」に使えない文字（NUL）があります"},
        {"a quote never closed", "\"open,\r\n", "引用符の閉じ方が正しくありません"},
    };
    for (const BadRow& c : cases) {
        const std::string csv = row("前", "\"一\r\n二\"") + c.row + row("後");
        const CardsFromCsv read = readCardsFromCsv("\xEF\xBB\xBF" + csv);
        ASSERT_EQ(read.problems.size(), 1u) << c.what;
        EXPECT_EQ(describe(read.problems[0]).toStdString(), "3 行目：" + std::string(c.reason))
            << c.what;
        const std::size_t expectedCards = std::string(c.what) == "a quote never closed" ? 1 : 2;
        ASSERT_EQ(read.cards.size(), expectedCards) << c.what;
        EXPECT_EQ(read.cards[0]->Name, cp932FromUtf8("前"));
        EXPECT_EQ(read.cards[0]->Memo, cp932FromUtf8("一\r\n二"));
        if (expectedCards == 2) {
            EXPECT_EQ(read.cards[1]->Name, cp932FromUtf8("後")) << c.what;
        }
    }
}

TEST(CardsFromCsv, TextsAtTheirFieldsLimitAreTaken) {
    const CardsFromCsv read = readCardsFromCsv(row(std::string(255, 'n'), std::string(4000, 'm')));
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.cards.size(), 1u);
    EXPECT_EQ(read.cards[0]->Name.size(), 255u);
    EXPECT_EQ(read.cards[0]->Memo.size(), 4000u);
}

struct Detection {
    const char* what;
    std::string bytes;
    CsvEncoding encoding;
    bool headingRow;
};

TEST(CardsFromCsv, TheEncodingIsToldByTheMarkOrByValidityUnlessGiven) {
    const std::string shiftJisName = cp932FromUtf8("紺のニット");
    const std::vector<Detection> cases = {
        {"UTF-8 with the mark", "\xEF\xBB\xBF" + row("紺のニット"), CsvEncoding::utf8, false},
        {"UTF-8 without it", row("紺のニット"), CsvEncoding::utf8, false},
        {"Shift-JIS", row(shiftJisName), CsvEncoding::shiftJis, false},
    };
    for (const Detection& c : cases) {
        const CardsFromCsv read = readCardsFromCsv(c.bytes);
        EXPECT_EQ(read.encoding, c.encoding) << c.what;
        EXPECT_EQ(read.headingRow, c.headingRow) << c.what;
        ASSERT_EQ(read.cards.size(), 1u) << c.what;
        EXPECT_EQ(read.cards[0]->Name, shiftJisName) << c.what;
    }
    const CardsFromCsv takenAsShiftJis =
        readCardsFromCsv(row("紺のニット"), {.encoding = CsvEncoding::shiftJis});
    EXPECT_EQ(takenAsShiftJis.encoding, CsvEncoding::shiftJis);
    ASSERT_EQ(takenAsShiftJis.cards.size(), 1u);
    EXPECT_EQ(takenAsShiftJis.cards[0]->Name, "紺のニット") << "the bytes as they stand";
}

std::string repeatedRow(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// Every row left out is counted, the first ones named; the memory a read
// takes does not grow with the rows left out.
TEST(CardsFromCsv, RowsLeftOutAreCountedAndOnlyTheFirstNamed) {
    std::vector<std::size_t> peaks;
    for (const std::size_t badRows : {std::size_t{1000}, std::size_t{200000}}) {
        const std::string csv = row("前") + repeatedRow("x\r\n", badRows) + row("後");
        const std::size_t before = allocations::liveBytes();
        allocations::resetPeak();
        const CardsFromCsv read = readCardsFromCsv(csv);
        peaks.push_back(allocations::peakBytes() - before);
        EXPECT_EQ(read.rowsLeftOut, badRows);
        ASSERT_EQ(read.problems.size(), problemsNamed) << badRows;
        EXPECT_EQ(describe(read.problems.front()),
                  QStringLiteral("2 行目：項目が 1 個あります（23 個のはずです）"));
        EXPECT_EQ(read.problems.back().line, static_cast<int>(problemsNamed) + 1);
        ASSERT_EQ(read.cards.size(), 2u);
        EXPECT_EQ(read.cards[1]->Name, cp932FromUtf8("後"));
    }
    EXPECT_LE(peaks[1], peaks[0] + 1024) << "200,000 rows left out against 1,000";
}

// A row of a million commas is counted, not kept field by field.
TEST(CardsFromCsv, ARowOfAMillionFieldsTakesNoMoreMemoryThanItsBytes) {
    const std::string csv = std::string(999999, ',') + "\r\n" + row("後");
    const std::size_t before = allocations::liveBytes();
    allocations::resetPeak();
    const CardsFromCsv read = readCardsFromCsv(csv);
    EXPECT_LT(allocations::peakBytes() - before, std::size_t{256} << 10);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(describe(read.problems[0]),
              QStringLiteral("1 行目：項目が 1000000 個あります（23 個のはずです）"));
    EXPECT_EQ(read.cards.size(), 1u);
}

// Telling the encoding takes a pass over the bytes of its own.
TEST(CardsFromCsv, ProgressIsToldAsTheBytesGoByAndFalseStopsTheReading) {
    const std::string csv = repeatedRow("x\r\n", 100000);
    for (const std::size_t passes : {1u, 2u}) {
        const auto encoding = passes == 1 ? std::optional(CsvEncoding::utf8) : std::nullopt;
        std::vector<std::size_t> told;
        const CardsFromCsv whole =
            readCardsFromCsv(csv, {encoding, [&](std::size_t done, std::size_t all) {
                                       EXPECT_EQ(all, passes * csv.size());
                                       told.push_back(done);
                                       return true;
                                   }});
        EXPECT_FALSE(whole.stopped);
        EXPECT_EQ(whole.rowsLeftOut, 100000u);
        EXPECT_GE(told.size(), 4u);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_GT(told.back(), passes * csv.size() * 3 / 4);
        EXPECT_LE(told.back(), passes * csv.size());

        int calls = 0;
        const CardsFromCsv stopped = readCardsFromCsv(
            csv, {encoding, [&calls](std::size_t, std::size_t) { return ++calls < 3; }});
        EXPECT_TRUE(stopped.stopped);
        EXPECT_EQ(calls, 3) << "nothing read after the stop";
        EXPECT_LT(stopped.rowsLeftOut, whole.rowsLeftOut / 2);
    }
}

// Hands the bytes over a few at a time, as a file read in chunks does.
class ChunkedInput : public CsvInput {
public:
    ChunkedInput(std::string_view bytes, std::size_t chunkSize)
        : bytes_(bytes), chunkSize_(chunkSize) {}
    std::size_t size() const override { return bytes_.size(); }
    std::string_view next() override {
        const std::string_view chunk = bytes_.substr(at_, chunkSize_);
        at_ += chunk.size();
        return chunk;
    }
    void rewind() override { at_ = 0; }

private:
    std::string_view bytes_;
    std::size_t chunkSize_;
    std::size_t at_ = 0;
};

std::vector<std::string> whatWasRead(const CardsFromCsv& read) {
    std::vector<std::string> lines;
    for (const CardRef& card : read.cards)
        lines.push_back("card " + card->Name.str() + " / " + card->Memo.str());
    for (const CsvProblem& problem : read.problems)
        lines.push_back(describe(problem).toStdString());
    lines.push_back(std::to_string(read.rowsLeftOut) + " left out");
    return lines;
}

// However the file's bytes are cut into chunks, inside quotes, between CR
// and LF or inside a character, the file reads as it does whole.
TEST(CardsFromCsv, AFileReadInChunksReadsAsItDoesWhole) {
    const std::string csv = row("前", "\"一\r\n二\"") + // lines 1-2
                            "5\"3,\"x\r\ny\",z\r\n" +   // 3-4: a quote inside a field
                            "\"a\"b\"c,d\r" +           // 5: bytes after the quote
                            row("cr only") +            // 6
                            "\"\"\"q\"\"\",e\n\n" +     // 7, then an empty line
                            row("後") +                 // 9
                            "\"never closed\r\nrest";   // 10
    const CardsFromCsv whole = readCardsFromCsv(csv);
    ASSERT_EQ(whole.cards.size(), 3u);
    EXPECT_EQ(whole.rowsLeftOut, 4u);
    EXPECT_EQ(whole.problems.back().line, 10);
    for (std::size_t chunkSize = 1; chunkSize <= 64; ++chunkSize) {
        ChunkedInput input(csv, chunkSize);
        EXPECT_EQ(whatWasRead(readCardsFromCsv(input)), whatWasRead(whole)) << chunkSize;
    }
}

struct LongRecord {
    const char* what;
    std::string csv;
    std::vector<std::string> read;
};

// A record longer than any card's row, a quote never closed or one closed
// megabytes later, is passed over in the memory of a chunk or two, its lines
// counted, and the rows after it are read on.
TEST(CardsFromCsv, ARecordLongerThanAnyRowIsPassedOverInBoundedMemory) {
    const std::string lines = repeatedRow("line\r\n", 1500000);
    const std::string tooLong =
        "行が長すぎます（1 MB を超えています。引用符が閉じていないのかもしれません）";
    const std::vector<LongRecord> cases = {
        {"closed later",
         row("前") + "\"" + lines + "\",x\r\na,b\r\n" + row("後"),
         {"card " + cp932FromUtf8("前") + " / ", "card " + cp932FromUtf8("後") + " / ",
          "2 行目：" + tooLong, "1500003 行目：項目が 2 個あります（23 個のはずです）",
          "2 left out"}},
        {"never closed",
         row("前") + "\"" + lines,
         {"card " + cp932FromUtf8("前") + " / ", "2 行目：" + tooLong, "1 left out"}},
    };
    for (const LongRecord& c : cases) {
        EXPECT_EQ(whatWasRead(readCardsFromCsv(c.csv)), c.read) << c.what << ", whole";
        // Chunks that end anywhere in a line, between CR and LF too.
        for (const std::size_t chunkSize : {std::size_t{4099}, std::size_t{1} << 20}) {
            ChunkedInput input(c.csv, chunkSize);
            const std::size_t before = allocations::liveBytes();
            allocations::resetPeak();
            const CardsFromCsv read = readCardsFromCsv(input);
            EXPECT_LT(allocations::peakBytes() - before, std::size_t{6} << 20) << c.what;
            EXPECT_EQ(whatWasRead(read), c.read) << c.what << ", in chunks of " << chunkSize;
        }
    }
}

// A first row naming every field as the program writes them, or as earlier
// versions wrote them (the colour's column was 予備１ then), in either
// encoding, is taken for headings, and its columns fill the fields in order.
TEST(CardsFromCsv, AFirstRowOfTwentyThreeIsHeadingsOnlyWhenItNamesTheFields) {
    const std::string headingsBefore = "品名,通し番号,識別番号,種別,季節,保管場所,ステータス,"
                                       "入手方法,ブランド,素材,ランク,価格,クリーニング代,分類１,"
                                       "分類２,メモ,入手時期,画像ファイル,";
    const std::string headingsAfter = ",予備２,予備３,予備４,予備５\r\n";
    for (const char* colourHeading : {"色、柄", "予備１"}) {
        const std::string headings = headingsBefore + colourHeading + headingsAfter;
        const CardsFromCsv named = readCardsFromCsv(headings + row("a"));
        EXPECT_TRUE(named.headingRow) << colourHeading;
        ASSERT_EQ(named.cards.size(), 1u) << colourHeading;
        EXPECT_EQ(named.columnFields[18], 18) << colourHeading;
        const CardsFromCsv namedInShiftJis =
            readCardsFromCsv(cp932FromUtf8(headings) + row("a"), {.encoding = CsvEncoding::utf8});
        EXPECT_TRUE(namedInShiftJis.headingRow) << colourHeading;
        EXPECT_EQ(namedInShiftJis.cards.size(), 1u) << colourHeading;
    }

    const CardsFromCsv unnamed = readCardsFromCsv(row("品名") + row("a"));
    EXPECT_FALSE(unnamed.headingRow);
    EXPECT_EQ(unnamed.cards.size(), 2u);
}

} // namespace
