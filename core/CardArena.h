#pragma once

#include "Card.h"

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

    // A blank card, with room beside it for every text of a file's card block.
    CardRef newCard();

    // A text of the card made last takes the bytes, copied beside the card
    // so that they last as long as it.
    void keep(CardText& text, std::string_view bytes);

private:
    struct Block;
    template <typename T> friend class BlockAllocator;

    std::size_t nextBlockSize_ = std::size_t{64} << 10;
    Block* block_ = nullptr;
};
