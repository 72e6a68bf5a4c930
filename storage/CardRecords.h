#pragma once

#include "core/Card.h"
#include "core/CardArena.h"
#include "storage/ByteReader.h"

#include <cstddef>
#include <string_view>

// A card read from the file keeps its texts beside it framed as their
// records, one after the other as in the file, so that a card whose texts are
// still the ones read is written back in one piece.

// Keeps one text framed as its record.
void keepAsRecord(CardArena& arena, CardText& text, std::string_view bytes);
// Reads and keeps all the records of the card made last at once when they are
// in hand and each is as a writer makes it; false, having read nothing, for
// any other card block, which is then read record by record.
bool keepRecordsInHand(ByteReader& in, CardArena& arena, TCard& card);
// The most bytes a card's records take.
std::size_t cardRecordsLimit();
// The records of a card whose texts all are still the ones read, as they lie
// beside it, ready to be written back in one piece; empty for any other card.
std::string_view recordsAsRead(const TCard& card);
