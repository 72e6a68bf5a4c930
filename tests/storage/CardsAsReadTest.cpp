// A card read from the file is written back in one piece while its texts are
// the ones read, and field by field once any of them changed. Either way the
// file must hold exactly what a catalogue of the same texts, made by hand,
// writes.
#include "core/CardFields.h"
#include "core/ListTool.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The sample catalogue, read back from its own bytes.
Catalogue readSample(const std::string& bytes) {
    Catalogue read;
    EXPECT_EQ(LoadOutcome::Read, readCatalogue(bytes, read).outcome);
    return read;
}

Catalogue sample() {
    Catalogue catalogue;
    fillSampleCatalogue(catalogue);
    return catalogue;
}

TEST(CardsAsRead, EachChangeOfAReadCardIsWritten) {
    const std::string sampleBytes = catalogueBytes(sample());
    const std::string other = cp932FromUtf8("別の値");
    const struct {
        const char* change;
        bool changesBytes;
        std::function<void(CardText&, const CardText&)> apply;
    } changes[] = {
        {"set", true, [&](CardText& text, const CardText&) { text = other; }},
        {"emptied", true, [](CardText& text, const CardText&) { text = ""; }},
        {"set to itself", false, [](CardText& text, const CardText&) { text = text.str(); }},
        {"copied from the other card", true,
         [](CardText& text, const CardText& otherText) { text = otherText; }},
        {"moved from a copy of the other card's", true,
         [](CardText& text, const CardText& otherText) {
             CardText copy = otherText;
             text = std::move(copy);
         }},
    };
    // The first, a middle and the last field in the file's order: the walk
    // over a card's records starts at the first.
    for (const CardField* field :
         {fieldsInFileOrder.front(), fieldsInFileOrder[11], fieldsInFileOrder.back()}) {
        for (const auto& change : changes) {
            SCOPED_TRACE(testing::Message()
                         << "field " << field->filePosition << ": " << change.change);
            Catalogue read = readSample(sampleBytes);
            Catalogue byHand = sample();
            for (Catalogue* catalogue : {&read, &byHand})
                change.apply((*catalogue->cardList.item(1)).*field->member,
                             (*catalogue->cardList.item(0)).*field->member);
            EXPECT_EQ(catalogueBytes(byHand), catalogueBytes(read));
            EXPECT_EQ(change.changesBytes, sampleBytes != catalogueBytes(read));
        }
    }
}

// A record may hold bytes after its text's zero; the card is written as any
// other card of the same texts is, as it always was.
TEST(CardsAsRead, ARecordWithBytesAfterItsTextIsWrittenAsItsText) {
    Catalogue byHand;
    newCard(byHand.cardList);
    byHand.cardList.item(0)->Name = "kept";
    const std::string plain = catalogueBytes(byHand);
    const std::string name = textRecord("kept");
    const std::string padded = int32Bytes(9) + std::string("kept\0tail", 9);
    std::string odd = plain;
    odd.replace(odd.find(name), name.size(), padded);

    Catalogue read;
    ASSERT_EQ(LoadOutcome::Read, readCatalogue(odd, read).outcome);
    EXPECT_EQ(plain, catalogueBytes(read));
}

// A card block cut short keeps what was read and is written field by field:
// nothing of the records it never had is read beside it.
TEST(CardsAsRead, ACardCutShortIsWrittenWithWhatWasRead) {
    const Catalogue whole = sample();
    const std::string bytes = catalogueBytes(whole);
    const TCard& last = *whole.cardList.item(1);
    const std::size_t lastBlock = bytes.size() - [&] {
        std::size_t size = 0;
        for (const CardField* field : fieldsInFileOrder)
            size += textRecord((last.*field->member).view()).size();
        return size;
    }();
    const int numberPosition = std::find_if(cardFields.begin(), cardFields.end(), [](auto& field) {
                                   return field.member == &TCard::Number;
                               })->filePosition;
    std::size_t cutAt = lastBlock;
    for (const CardField* field : fieldsInFileOrder) {
        SCOPED_TRACE(testing::Message() << "cut within field " << field->filePosition);
        const std::size_t recordSize = textRecord((last.*field->member).view()).size();
        Catalogue read;
        ASSERT_EQ(
            LoadOutcome::Damaged,
            readCatalogue(std::string_view(bytes).substr(0, cutAt + recordSize - 1), read).outcome);
        Catalogue byHand = sample();
        TCard& expected = *byHand.cardList.item(1);
        for (const CardField* after : fieldsInFileOrder)
            if (after->filePosition >= field->filePosition)
                expected.*after->member = "";
        // A cut before the serial number was read gives it the card's place.
        if (field->filePosition <= numberPosition)
            expected.Number = "2";
        EXPECT_EQ(catalogueBytes(byHand), catalogueBytes(read));
        cutAt += recordSize;
    }
}

} // namespace
