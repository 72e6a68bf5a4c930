#include "CardRecords.h"

#include "CardFields.h"
#include "Records.h"

#include <array>
#include <cstdint>
#include <cstring>

void keepAsRecord(CardArena& arena, CardText& text, std::string_view bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size() + 1);
    char lengthField[sizeof length];
    std::memcpy(lengthField, &length, sizeof length);
    arena.keep({lengthField, sizeof length});
    CardArena::referTo(text, arena.keep(bytes));
    arena.keep(std::string_view("", 1));
}

bool keepRecordsInHand(ByteReader& in, CardArena& arena, TCard& card) {
    constexpr std::size_t lengthSize = sizeof(std::uint32_t);
    const std::string_view hand = in.inHand();
    std::array<std::size_t, fieldsInFileOrder.size()> textSizes{};
    std::size_t at = 0;
    for (std::size_t field = 0; field < fieldsInFileOrder.size(); ++field) {
        std::uint32_t length = 0;
        if (hand.size() - at < lengthSize)
            return false;
        std::memcpy(&length, hand.data() + at, lengthSize);
        at += lengthSize;
        // A text ends at its record's last byte and holds no zero before it.
        if (length < 1 || length > recordLimit(*fieldsInFileOrder[field]) + 1 ||
            hand.size() - at < length || hand[at + length - 1] != '\0' ||
            std::memchr(hand.data() + at, '\0', length - 1) != nullptr)
            return false;
        textSizes[field] = length - 1;
        at += length;
    }
    const std::string_view kept = arena.keep(in.bytes(at));
    std::size_t text = 0;
    for (std::size_t field = 0; field < fieldsInFileOrder.size(); ++field) {
        text += lengthSize;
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
    constexpr std::size_t lengthSize = sizeof(std::uint32_t);
    const char* start = CardArena::keptFrom(card.*fieldsInFileOrder.front()->member, lengthSize);
    if (!start)
        return {};
    // Each record is checked to hold the card's text where it lies now; the
    // first that does not ends the walk, so it never reads past what the
    // card kept.
    const char* at = start;
    for (const CardField* field : fieldsInFileOrder) {
        const std::string_view text = card.*field->member;
        std::uint32_t length = 0;
        std::memcpy(&length, at, lengthSize);
        if (length != text.size() + 1 || text.data() != at + lengthSize)
            return {};
        at += lengthSize + length;
    }
    return {start, static_cast<std::size_t>(at - start)};
}
