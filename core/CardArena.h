#pragma once

#include "core/Card.h"

#include <cstddef>
#include <string_view>

// Lays out the cards read from a catalogue file, each with its texts, in
// large blocks instead of one allocation per text: a million cards load in a
// fraction of the time and memory. A block is given back when the last card
// in it is gone, whichever list held it.
class CardArena {
public:
    CardArena() = default;
    ~CardArena();
    CardArena(const CardArena&) = delete;
    CardArena& operator=(const CardArena&) = delete;

    // A blank card, with room beside it for its texts: keptBytes at most.
    CardRef newCard(std::size_t keptBytes);

    // Copies bytes beside the card made last, after those kept for it
    // before, so that they last as long as it; gives where they now lie.
    // Bytes within the room the card was made with always fit; others that
    // do not raise std::bad_alloc.
    std::string_view keep(std::string_view bytes);

    // A text of the card made last refers to bytes kept for it, even to none,
    // instead of holding a copy.
    static void referTo(CardText& text, std::string_view keptBytes) { text.referTo(keptBytes); }

    // Where the bytes kept for a card begin, found from the first text kept
    // for it while that text is still the one kept; null for any other text.
    static const char* keptFrom(const CardText& firstKept, std::size_t beforeSize);

private:
    struct Block;
    template <typename T> friend class BlockAllocator;

    std::size_t nextBlockSize_ = std::size_t{64} << 10;
    Block* block_ = nullptr;
};
