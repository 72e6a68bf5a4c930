#pragma once

#include "core/UndoHistory.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The steps a crash journal holds, in order.
enum class ReplayStep : std::uint8_t { perform = 1, undo = 2, redo = 3 };

struct ReplayRecord {
    ReplayStep step;
    std::string_view commandBytes; // empty for undo and redo
};

// Replays the records onto the catalogue and its history, or refuses them
// whole and changes nothing: every record is read and checked against the
// card counts and the undo and redo steps before the first is applied.
bool replayRecords(Catalogue& catalogue, UndoHistory& history,
                   const std::vector<ReplayRecord>& records);
