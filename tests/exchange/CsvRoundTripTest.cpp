#include "core/CardFields.h"
#include "core/Catalogue.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "tests/support/Cp932FromUtf8.h"
#include "ui/exchange/CardsAsCsv.h"
#include "ui/exchange/CardsFromCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string csvOf(const CardList& cards, CsvEncoding encoding, bool withByteOrderMark = true) {
    std::string csv;
    writeCardsAsCsv(cards, encoding, withByteOrderMark,
                    [&csv](std::string_view piece) { csv += piece; });
    return csv;
}

Catalogue fixture(const char* name) {
    Catalogue catalogue;
    const LoadResult result =
        loadCatalogue(std::string(VARDEL_FIXTURES_DIR) + "/" + name, catalogue);
    EXPECT_EQ(result.outcome, LoadOutcome::Read) << name;
    return catalogue;
}

struct RoundTrip {
    const char* fixture;
    CsvEncoding encoding;
};

class CsvRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// The serial number is the catalogue's to give, so an import numbers its
// cards afresh; every other text comes back byte for byte.
TEST_P(CsvRoundTrip, EveryTextComesBackByteForByte) {
    const Catalogue original = fixture(GetParam().fixture);
    const std::string csv = csvOf(original.cardList, GetParam().encoding);
    const CardsFromCsv read = readCardsFromCsv(csv);
    EXPECT_EQ(read.encoding, GetParam().encoding);
    EXPECT_TRUE(read.headingRow);
    EXPECT_TRUE(read.problems.empty()) << describe(read.problems.front()).toStdString();
    ASSERT_EQ(read.cards.size(), std::size_t(original.cardList.count()));

    Catalogue imported;
    imported.appendCards(read.cards);
    for (int i = 0; i < original.cardList.count(); ++i)
        for (const CardField& field : cardFields) {
            if (field.member == &TCard::Number)
                continue;
            EXPECT_EQ(*imported.cardList.item(i).*field.member,
                      *original.cardList.item(i).*field.member)
                << "card " << i << ", field " << field.filePosition;
        }
}

// Imported cards lie as cards read from the catalogue file do; saved, they
// give the file of the same texts, fresh serial numbers included.
TEST_P(CsvRoundTrip, ImportedCardsAreSavedAsTheyRead) {
    const Catalogue original = fixture(GetParam().fixture);
    Catalogue imported;
    imported.appendCards(readCardsFromCsv(csvOf(original.cardList, GetParam().encoding)).cards);
    Catalogue byHand;
    for (const CardRef& card : original.cardList) {
        byHand.addNewCard();
        TCard& copy = *byHand.cardList.item(byHand.cardList.count() - 1);
        for (const CardField& field : cardFields)
            if (field.member != &TCard::Number)
                copy.*field.member = (*card.*field.member).str();
    }
    EXPECT_EQ(catalogueBytes(imported), catalogueBytes(byHand));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CsvRoundTrip,
                         ::testing::Values(RoundTrip{"sample.vrd", CsvEncoding::utf8},
                                           RoundTrip{"sample.vrd", CsvEncoding::shiftJis},
                                           RoundTrip{"empty.vrd", CsvEncoding::utf8},
                                           RoundTrip{"empty.vrd", CsvEncoding::shiftJis}));

TEST(CardsAsCsv, UtfEightOpensWithTheMarkAndTheHeadingsInJapanese) {
    const Catalogue sample = fixture("sample.vrd");
    const std::string csv = csvOf(sample.cardList, CsvEncoding::utf8);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF品名,通し番号,識別番号,種別,季節,保管場所,"
                                "ステータス,入手方法,ブランド,素材,ランク,価格,"
                                "クリーニング代,分類１,分類２,メモ,入手時期,画像ファイル,"
                                "色、柄,予備２,予備３,予備４,予備５\r\n"));
    EXPECT_FALSE(csvOf(sample.cardList, CsvEncoding::utf8, false).starts_with("\xEF\xBB\xBF"));
    EXPECT_TRUE(csvOf(sample.cardList, CsvEncoding::shiftJis)
                    .starts_with("\x95\x69\x96\xbc,\x92\xca\x82\xb5\x94\xd4\x8d\x86,"));
}

TEST(CardsAsCsv, AMemoKeepsItsLineBreaksInsideQuotes) {
    Catalogue catalogue;
    catalogue.addNewCard();
    catalogue.cardList.item(0)->Memo = "one\r\ntwo, \"three\"";
    const std::string csv = csvOf(catalogue.cardList, CsvEncoding::shiftJis);
    EXPECT_NE(csv.find(",\"one\r\ntwo, \"\"three\"\"\","), std::string::npos) << csv;
}

// Fifty cards named in Japanese, the last one "紺のニット50".
Catalogue fiftyJapaneseCards() {
    Catalogue catalogue;
    for (int i = 1; i <= 50; ++i) {
        catalogue.addNewCard();
        catalogue.cardList.item(i - 1)->Name = cp932FromUtf8("紺のニット" + std::to_string(i));
    }
    return catalogue;
}

struct ReadFile {
    const char* what;
    std::string bytes;
    CsvEncoding encoding;
    std::size_t cards;
    std::size_t rowsLeftOut;
};

// What a full disk, a stray byte or the other encoding do to what the
// program wrote itself: the heading row is never a card, and a row that
// cannot be read whole is left out, never made a card of garbled text.
TEST(CardsFromCsv, OwnExportsAreReadInTheirEncodingWhateverHappenedToThem) {
    const Catalogue catalogue = fiftyJapaneseCards();
    const std::string utf8 = csvOf(catalogue.cardList, CsvEncoding::utf8, false);
    // Cut in the middle of the last row's "ト", as a disk that filled up
    // during the export leaves it.
    const std::string cutShort = utf8.substr(0, utf8.rfind("ト") + 1);
    std::string strayByte = utf8;
    strayByte[strayByte.find("ニット25") + 1] = '\xFF';
    const std::vector<ReadFile> cases = {
        {"the export cut short", cutShort, CsvEncoding::utf8, 49, 1},
        {"one stray byte", strayByte, CsvEncoding::utf8, 49, 1},
        {"the export whole", utf8, CsvEncoding::utf8, 50, 0},
        {"Shift-JIS", csvOf(catalogue.cardList, CsvEncoding::shiftJis), CsvEncoding::shiftJis, 50,
         0},
    };
    for (const ReadFile& c : cases) {
        const CardsFromCsv read = readCardsFromCsv(c.bytes);
        EXPECT_EQ(read.encoding, c.encoding) << c.what;
        EXPECT_TRUE(read.headingRow) << c.what;
        ASSERT_EQ(read.cards.size(), c.cards) << c.what;
        EXPECT_EQ(read.cards[0]->Name, cp932FromUtf8("紺のニット1")) << c.what;
        EXPECT_EQ(read.rowsLeftOut, c.rowsLeftOut) << c.what;
    }
    const CardsFromCsv cut = readCardsFromCsv(cutShort);
    ASSERT_EQ(cut.problems.size(), 1u);
    EXPECT_EQ(describe(cut.problems[0]),
              QStringLiteral("51 行目：項目が 1 個あります（23 個のはずです）"));
    const CardsFromCsv stray = readCardsFromCsv(strayByte);
    ASSERT_EQ(stray.problems.size(), 1u);
    EXPECT_EQ(describe(stray.problems[0]),
              QStringLiteral("26 行目：「品名」に UTF-8 として読めないバイトがあります"));
}

} // namespace
