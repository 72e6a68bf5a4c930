/*
 * Frames a card's texts as their records in the card's arena and later gives those framed bytes
 * back for writing. Both keep functions lay each text out as a length field, its bytes and a
 * closing zero, one record after another, and point the card's text into that copy. recordsAsRead
 * walks the same layout from the first text and gives the whole run only while every text still
 * lies where it was kept. cardRecordsLimit gives the room the loader asks the arena for per card.
 */
#include "storage/CardRecords.h"

#include "core/CardFields.h"
#include "storage/Records.h"

#include <array>
#include <cstdint>
#include <cstring>

void keepAsRecord(CardArena& arena, CardText& text, std::string_view bytes) {
    char lengthField[recordLengthSize];
    putRecordLength(lengthField, bytes.size());
    arena.keep({lengthField, recordLengthSize});
    CardArena::referTo(text, arena.keep(bytes));
    // The closing zero after the text is the byte keepRecordsInHand and recordsAsRead expect at
    // each record's end.
    arena.keep(std::string_view("", 1));
}

// The first pass only looks at bytes already in hand and reads nothing, so a false return leaves
// the reader where it was for the record-by-record path.
bool keepRecordsInHand(ByteReader& in, CardArena& arena, TCard& card) {
    const std::string_view hand = in.inHand();
    std::array<std::size_t, fieldsInFileOrder.size()> textSizes{};
    std::size_t at = 0;
    for (std::size_t field = 0; field < fieldsInFileOrder.size(); ++field) {
        // at never passes hand.size(), so these differences cannot wrap.
        if (hand.size() - at < recordLengthSize)
            return false;
        const std::uint32_t length = recordLengthAt(hand.data() + at);
        at += recordLengthSize;
        // A text ends at its record's last byte and holds no zero before it.
        if (length < 1 || length > recordLimit(*fieldsInFileOrder[field]) + 1 ||
            hand.size() - at < length || hand[at + length - 1] != '\0' ||
            std::memchr(hand.data() + at, '\0', length - 1) != nullptr)
            return false;
        // The length counts the closing zero: "Blue" plus its zero has length 5 and gives a text
        // size of 4, and a length of 0 is refused as having no room for it.
        textSizes[field] = length - 1;
        at += length;
    }
    // The whole block is taken in one read and copied into the arena, since the reader's view
    // lasts only until its next read.
    const std::string_view kept = arena.keep(in.bytes(at));
    std::size_t text = 0;
    for (std::size_t field = 0; field < fieldsInFileOrder.size(); ++field) {
        // The second pass walks the kept copy with the sizes from the first: past the length
        // field, the text, then its zero.
        text += recordLengthSize;
        CardArena::referTo(card.*fieldsInFileOrder[field]->member,
                           kept.substr(text, textSizes[field]));
        text += textSizes[field] + 1;
    }
    return true;
}

std::size_t cardRecordsLimit() {
    std::size_t limit = 0;
    for (const CardField* field : fieldsInFileOrder)
        limit += recordLimit(*field) + smallestRecordSize;
    return limit;
}

std::string_view recordsAsRead(const TCard& card) {
    const char* start =
        CardArena::keptFrom(card.*fieldsInFileOrder.front()->member, recordLengthSize);
    // No start means there is no kept run to give, so the card is written field by field.
    if (!start)
        return {};
    // Each record is checked to hold the card's text where it lies now; the
    // first that does not ends the walk, so it never reads past what the
    // card kept.
    const char* at = start;
    for (const CardField* field : fieldsInFileOrder) {
        const std::string_view text = card.*field->member;
        const std::uint32_t length = recordLengthAt(at);
        // For "Red" the length must be 4 and the text must begin just after its own length field.
        if (length != text.size() + 1 || text.data() != at + recordLengthSize)
            return {};
        at += recordLengthSize + length;
    }
    // The run covers every field's length field, text and zero.
    return {start, static_cast<std::size_t>(at - start)};
}
