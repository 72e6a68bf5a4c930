#include "storage/CatalogueLoad.h"

#include "core/CardArena.h"
#include "core/CardFields.h"
#include "core/ListTool.h"
#include "storage/CardRecords.h"
#include "storage/FileError.h"
#include "storage/PosixFile.h"
#include "storage/Records.h"

#include <cerrno>
#include <new>

namespace {

// Often enough for a progress bar that moves, rarely enough to cost nothing.
constexpr std::int64_t cardsBetweenSteps = 4096;

// A card cut short keeps the fields read so far, and the serial number of
// its place when the cut came before that field.
void readCard(ByteReader& in, CardArena& arena, TCard& card, std::int64_t place) {
    if (keepRecordsInHand(in, arena, card))
        return;
    bool numberRead = false;
    try {
        for (const CardField* field : fieldsInFileOrder) {
            keepAsRecord(arena, card.*field->member, readStoredText(in, recordLimit(*field)));
            numberRead = numberRead || field->member == &TCard::Number;
        }
    } catch (const DamagedData&) {
        if (!numberRead)
            card.Number = std::to_string(place);
        // Not all its records lie beside it: its first text, which tells where
        // they lie, becomes its own, so that it is written field by field.
        CardText& first = card.*fieldsInFileOrder.front()->member;
        first = first.str();
        throw;
    }
}

// The cards' identification codes are counted while each card is at hand;
// the counts of a file cut short are left to be made when first asked for.
void readCards(ByteReader& in, Catalogue& catalogue, const LoadProgress& goOn,
               std::size_t fileBytes) {
    CardList& cardList = catalogue.cardList;
    IdCodeCounts& idCodes = catalogue.idCodeCounts();
    const std::int32_t count = in.int32();
    cardList.clear();
    idCodes.restart();
    // A count beyond what the bytes left can hold is damage too; the cards
    // there are still read, and the bytes run out long before the count does.
    // Nothing is set aside for the count: a card is made only as its block
    // is reached.
    CardArena arena;
    const std::size_t roomForACard = cardRecordsLimit();
    // A file of no card still gives one blank card.
    if (count <= 0) {
        newCard(cardList);
        idCodes.countJoining(cardList.item(0)->ID);
    }
    for (std::int64_t place = 1; place <= count; ++place) {
        cardList.append(arena.newCard(roomForACard));
        TCard& card = *cardList.item(place - 1);
        readCard(in, arena, card, place);
        idCodes.countJoining(card.ID);
        if (goOn && place % cardsBetweenSteps == 0 && !goOn(fileBytes - in.remaining(), fileBytes))
            throw LoadStopped();
    }
    // A negative count reads as no card, but no writer makes one.
    if (count < 0)
        throw DamagedData();
    idCodes.listWhole(cardList);
}

void skipMarkers(ByteReader& in) {
    for (int text = 0; text < 3; ++text)
        readText(in);
    for (int number = 0; number < 3; ++number)
        in.int32();
}
} // namespace

LoadResult readCatalogue(ByteReader& in, Catalogue& catalogue, const LoadProgress& goOn) {
    const std::size_t fileBytes = in.remaining();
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
        readCards(in, catalogue, goOn, fileBytes);
    } catch (const DamagedData&) {
        return {LoadOutcome::Damaged, version};
    }
    return {LoadOutcome::Read, version};
}

LoadResult readCatalogue(std::string_view bytes, Catalogue& catalogue) {
    ByteReader in(bytes);
    return readCatalogue(in, catalogue);
}

LoadResult loadCatalogue(const std::string& path, Catalogue& catalogue, const LoadProgress& goOn) {
    try {
        const OpenedFile file = openRegularFile(path);
        ByteReader in(
            [&](char* into, std::size_t most) {
                const long count = readSome(file.fd.get(), into, most);
                if (count < 0)
                    throw FileError(ioErrorCannotOpen, path, errno);
                return static_cast<std::size_t>(count);
            },
            file.size);
        return readCatalogue(in, catalogue, goOn);
    } catch (const std::bad_alloc&) {
        // Not expected, as memory follows the bytes really read, but no file
        // may end the program.
        throw FileError(ioErrorCannotOpen, path, ENOMEM);
    }
}
