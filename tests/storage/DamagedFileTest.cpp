/*
 * Checks that readCatalogue reports damage, rather than failing outright, and keeps what it read
 * before the damage. One test cuts the sample fixture at every length short of its full size and
 * checks the result against the whole read. The other builds a small sound file from FilePieces,
 * spoils one piece per case, and checks that everything read before the spoilt piece is in the
 * catalogue. Everything the reader did not reach must still hold the sample values the catalogue
 * was filled with.
 */
#include "storage/CatalogueLoad.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <functional>

namespace {
// The function-local static reads the fixture once, on first use, and every later call shares the
// same bytes.
const std::string& sampleBytes() {
    static const std::string bytes = readFileBytes(fixturePath("sample.vrd"));
    return bytes;
}

// Each field of a cut-off card is either what the whole file holds or still
// what the blank card ahead of the block had.
void expectPrefixOf(const CardList& whole, const CardList& cut) {
    // A cut file can never yield more cards than the whole one.
    ASSERT_LE(cut.count(), whole.count());
    for (int i = 0; i < cut.count(); ++i) {
        const TCard& expected = *whole.item(i);
        const TCard& actual = *cut.item(i);
        // Only the card the cut fell inside may be partly read; every earlier card must match the
        // whole file field by field.
        const bool last = i == cut.count() - 1;
        for (auto field : cardFieldsByIndex) {
            // On the last card a field either matches the whole file or keeps the blank card's
            // value: an empty text, or a Number of its position plus one, so the third card, i =
            // 2, shows "3".
            if (!last || actual.*field == expected.*field)
                EXPECT_EQ(expected.*field, actual.*field) << "card " << i;
            else if (field == &TCard::Number)
                EXPECT_EQ(std::to_string(i + 1), actual.Number);
            else
                EXPECT_EQ("", actual.*field) << "card " << i;
        }
    }
}

TEST(DamagedFiles, AFileCutAnywhereIsReportedAndKeepsWhatWasRead) {
    Catalogue whole;
    ASSERT_EQ(LoadOutcome::Read, readCatalogue(sampleBytes(), whole).outcome);
    const std::string userName = whole.userName;

    // Every length from 0 up to one byte short of the file is tried, so each cut point inside
    // every record is covered.
    for (std::size_t size = 0; size < sampleBytes().size(); ++size) {
        SCOPED_TRACE(testing::Message() << "cut at " << size);
        Catalogue cut;
        const LoadResult result =
            readCatalogue(std::string_view(sampleBytes()).substr(0, size), cut);
        ASSERT_EQ(LoadOutcome::Damaged, result.outcome);
        // The version is the first int32, so it is known once four bytes are there.
        EXPECT_EQ(size >= 4 ? 10 : 0, result.version);
        if (size >= 13) {
            // With the header as FilePieces lays it out, four bytes of version and eight of date,
            // the flag byte is at offset 12 and present from 13 bytes on.
            EXPECT_EQ(3, cut.fileFlag);
        }
        if (size == sampleBytes().size() - 1) {
            EXPECT_EQ(4, cut.cardList.count()) << "only the last card's Extra5 is missing";
        }
        // A cut before the user name leaves it unread, and then no card may have been read either.
        if (cut.userName == userName)
            expectPrefixOf(whole.cardList, cut.cardList);
        else
            EXPECT_EQ(0, cut.cardList.count()) << "no card before the user name";
    }
}

std::string float64Bytes(double value) {
    // std::bit_cast takes the double's IEEE bits unchanged; the low 32 bits go out first, then the
    // high 32.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return int32Bytes(static_cast<std::int32_t>(bits & 0xffffffff)) +
           int32Bytes(static_cast<std::int32_t>(bits >> 32));
}

// A small, sound file, piece by piece, for the cases to spoil one piece.
struct FilePieces {
    // Version 10, the date as a double, then the flag as a single byte; the tests below expect
    // 45000 and 3 back.
    std::string header = int32Bytes(10) + float64Bytes(45000) + std::string(1, '\3');
    // One row and six columns, followed by the six cells of that row; the first cell is read back
    // as cell(0, 1).
    std::string mainTable = int32Bytes(1) + int32Bytes(6) + textRecords({"JK", "", "", "", "", ""});
    // Zero rows, so the six columns are followed by no cell records.
    std::string expTable = int32Bytes(0) + int32Bytes(6);
    std::string user = textRecord("user");
    std::string markers =
        textRecords({"m1", "m2", "m3"}) + int32Bytes(10) + int32Bytes(10) + int32Bytes(10);
    std::string count = int32Bytes(2);
    // The first card is split at its memo so that the memo's length alone can be spoilt: 18
    // records, the memo, then 4 more make 23, the same count as the second card.
    std::string firstCardStart =
        textRecords({"coat", "", "", "", "", "", "", "", "7", "", "", "", "", "", "", "", "", ""});
    std::string memo = textRecord("memo");
    std::string firstCardEnd = textRecords({"", "", "", ""});
    std::string secondCard = textRecords({"shirt", "", "", "", "", "", "", "", "8", "", "", "",
                                          "",      "", "", "", "", "", "", "", "",  "", ""});

    std::string bytes() const {
        return header + mainTable + expTable + user + markers + count + firstCardStart + memo +
               firstCardEnd + secondCard;
    }
};

// The order follows the file, so the test's < and > comparisons tell whether the damage lies
// before or after a given piece.
enum class DamagedAt { MainTable, UserName, CardCount, FirstMemo, AfterLastCard, Nowhere };

struct DamageCase {
    const char* name;
    std::function<void(FilePieces&)> spoil;
    DamagedAt at;
};

// The CardCount case keeps only the blank card ahead of the block. FirstMemo keeps the first card
// without its memo. AfterLastCard adds one more blank card, numbered "3", after the two real
// cards.
void expectCardsRead(DamagedAt at, const CardList& cards) {
    if (at == DamagedAt::CardCount) {
        ASSERT_EQ(1, cards.count());
        EXPECT_EQ("1", cards.item(0)->Number) << "only the blank card ahead";
        EXPECT_EQ("", cards.item(0)->Name);
        return;
    }
    EXPECT_EQ("coat", cards.item(0)->Name);
    EXPECT_EQ("7", cards.item(0)->Number);
    if (at == DamagedAt::FirstMemo) {
        EXPECT_EQ(1, cards.count());
        EXPECT_EQ("", cards.item(0)->Memo);
        return;
    }
    EXPECT_EQ("memo", cards.item(0)->Memo);
    EXPECT_EQ("shirt", cards.item(1)->Name);
    if (at == DamagedAt::AfterLastCard) {
        ASSERT_EQ(3, cards.count());
        EXPECT_EQ("3", cards.item(2)->Number) << "the blank card ahead";
    } else {
        EXPECT_EQ(2, cards.count());
    }
}

TEST(DamagedFiles, RecordsNoWriterMakesAreDamage) {
    // A length of 4 followed by exactly four letters, so no zero byte ends the text.
    const std::string noZero = int32Bytes(4) + "user";
    // In mainTable, bytes 0–3 are the row count and bytes 4–7 the column count, which is what the
    // replace calls spoil.
    const DamageCase cases[] = {
        {"sound file", [](FilePieces&) {}, DamagedAt::Nowhere},
        {"huge row count", [](FilePieces& f) { f.mainTable.replace(0, 4, int32Bytes(INT_MAX)); },
         DamagedAt::MainTable},
        {"huge column count", [](FilePieces& f) { f.mainTable.replace(4, 4, int32Bytes(1 << 24)); },
         DamagedAt::MainTable},
        {"negative row count", [](FilePieces& f) { f.mainTable.replace(0, 4, int32Bytes(-1)); },
         DamagedAt::MainTable},
        {"huge text length", [](FilePieces& f) { f.user.replace(0, 4, int32Bytes(INT_MAX)); },
         DamagedAt::UserName},
        {"text length over 256", [](FilePieces& f) { f.user = textRecord(std::string(256, 'u')); },
         DamagedAt::UserName},
        {"zero text length", [](FilePieces& f) { f.user.replace(0, 4, int32Bytes(0)); },
         DamagedAt::UserName},
        {"negative text length", [](FilePieces& f) { f.user.replace(0, 4, int32Bytes(-3)); },
         DamagedAt::UserName},
        {"text without a zero byte", [&](FilePieces& f) { f.user = noZero; }, DamagedAt::UserName},
        {"negative card count", [](FilePieces& f) { f.count = int32Bytes(-2); },
         DamagedAt::CardCount},
        {"memo over 4001", [](FilePieces& f) { f.memo.replace(0, 4, int32Bytes(4002)); },
         DamagedAt::FirstMemo},
        {"card count above the cards there", [](FilePieces& f) { f.count = int32Bytes(3); },
         DamagedAt::AfterLastCard},
        {"huge card count", [](FilePieces& f) { f.count = int32Bytes(INT_MAX); },
         DamagedAt::AfterLastCard},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        FilePieces pieces;
        c.spoil(pieces);
        Catalogue catalogue;
        // Starting from the sample catalogue, any part the reader did not reach still equals
        // before, which shows the reader stopped there.
        fillSampleCatalogue(catalogue);
        const Catalogue before = catalogue;

        const LoadResult result = readCatalogue(pieces.bytes(), catalogue);
        EXPECT_EQ(c.at == DamagedAt::Nowhere ? LoadOutcome::Read : LoadOutcome::Damaged,
                  result.outcome);
        // The header lies ahead of every spoilt piece, so the date and flag are read in every
        // case.
        EXPECT_EQ(45000, catalogue.fileDate);
        EXPECT_EQ(3, catalogue.fileFlag);
        if (c.at == DamagedAt::MainTable)
            EXPECT_EQ(before.mainTable, catalogue.mainTable);
        else
            EXPECT_EQ("JK", catalogue.mainTable.cell(0, 1));
        // The user name is replaced only when the damage lies after it; otherwise the sample name
        // stays.
        EXPECT_EQ(c.at > DamagedAt::UserName ? "user" : before.userName, catalogue.userName);
        if (c.at <= DamagedAt::UserName)
            EXPECT_EQ(before.cardList.item(0), catalogue.cardList.item(0)) << "cards untouched";
        else
            expectCardsRead(c.at, catalogue.cardList);
    }
}
} // namespace
