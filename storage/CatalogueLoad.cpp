#include "CatalogueLoad.h"

#include "CardBlock.h"
#include "ListTool.h"
#include "PosixFile.h"
#include "Records.h"

#include <algorithm>

namespace {
constexpr std::size_t smallestCardBlock = cardBlock.size() * smallestRecordSize;

void readCards(ByteReader& in, CardList& cardList) {
    const std::int32_t count = in.int32();
    // A count beyond what the bytes left can hold is damage too; the cards
    // there are still read, and the bytes run out long before the count does.
    const std::size_t cardsThatFit = in.remaining() / smallestCardBlock;
    const auto cardsAnnounced = static_cast<std::size_t>(std::max(count, 1));
    cardList.clear();
    cardList.reserve(std::min(cardsAnnounced, cardsThatFit + 1));
    // One blank card waits ahead of each block, so a block cut short leaves a
    // card with the fields read so far.
    newCard(cardList);
    for (std::int32_t i = 1; i <= count; ++i) {
        TCard& card = *cardList.item(i - 1);
        for (const CardRecord& record : cardBlock) {
            if (record.isLongText)
                readLongTextInto(in, card.*record.field);
            else
                readTextInto(in, card.*record.field);
        }
        if (i < count)
            newCard(cardList);
    }
    // A negative count reads as no card, but no writer makes one.
    if (count < 0)
        throw DamagedData();
}

void skipMarkers(ByteReader& in) {
    for (int text = 0; text < 3; ++text)
        readText(in);
    for (int number = 0; number < 3; ++number)
        in.int32();
}
} // namespace

LoadResult readCatalogue(std::string_view bytes, Catalogue& catalogue) {
    ByteReader in(bytes);
    std::int32_t version = 0;
    try {
        version = in.int32();
        if (version / 10 >= 2)
            return {LoadOutcome::RefusedVersion, version};
        catalogue.fileDate = in.float64();
        if (version / 10 <= 0)
            catalogue.fileDate = todayDayNumber();
        catalogue.fileFlag = in.byte();
        readGrid(in, catalogue.mainTable);
        readGrid(in, catalogue.expTable);
        catalogue.userName = readText(in);
        skipMarkers(in);
        readCards(in, catalogue.cardList);
    } catch (const DamagedData&) {
        return {LoadOutcome::Damaged, version};
    }
    return {LoadOutcome::Read, version};
}

LoadResult loadCatalogue(const std::string& path, Catalogue& catalogue) {
    return readCatalogue(readWholeFile(path), catalogue);
}
