#include "CatalogueLoad.h"

#include "CardFields.h"
#include "FileError.h"
#include "ListTool.h"
#include "PosixFile.h"
#include "Records.h"

#include <cerrno>
#include <new>

namespace {
void readCards(ByteReader& in, CardList& cardList) {
    const std::int32_t count = in.int32();
    // A count beyond what the bytes left can hold is damage too; the cards
    // there are still read, and the bytes run out long before the count does.
    // Nothing is set aside for the count: a card is made only as its block
    // is reached.
    cardList.clear();
    // One blank card waits ahead of each block, so a block cut short leaves a
    // card with the fields read so far.
    newCard(cardList);
    for (std::int64_t i = 1; i <= count; ++i) {
        TCard& card = *cardList.item(i - 1);
        for (const CardField* field : fieldsInFileOrder) {
            if (field->isLongText)
                readLongTextInto(in, card.*field->member);
            else
                readTextInto(in, card.*field->member);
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

LoadResult readCatalogue(ByteReader& in, Catalogue& catalogue) {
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

LoadResult readCatalogue(std::string_view bytes, Catalogue& catalogue) {
    ByteReader in(bytes);
    return readCatalogue(in, catalogue);
}

LoadResult loadCatalogue(const std::string& path, Catalogue& catalogue) {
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
        return readCatalogue(in, catalogue);
    } catch (const std::bad_alloc&) {
        // Not expected, as memory follows the bytes really read, but no file
        // may end the program.
        throw FileError(ioErrorCannotOpen, path, ENOMEM);
    }
}
