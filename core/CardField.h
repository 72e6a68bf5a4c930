#pragma once

#include "core/Card.h"
#include "core/RecordLimits.h"

#include <cstddef>
#include <string_view>

// Field selectors name the fields the search conditions and the reordering
// work on. Their numbers are fixed; which field each one names is said by
// the field table below.
namespace selector {
inline constexpr int none = -1;
inline constexpr int kind = 0;
inline constexpr int season = 1;
inline constexpr int rank = 2;
inline constexpr int storage = 3;
inline constexpr int brand = 4;
inline constexpr int status = 5;
inline constexpr int cteg1 = 6;
inline constexpr int cteg2 = 7;
inline constexpr int colour = 8;
} // namespace selector

// The category table whose column offers a field's choices.
enum class ChoiceTable { none, main, extended };

// Everything the program knows about one field of a card.
struct CardField {
    CardMember member;
    int filePosition;         // 1 to 23 within a card block of the catalogue file
    std::string_view heading; // Shift-JIS; the field's name, its box's label on the card page
    // Shift-JIS; the name earlier versions gave the field in their CSV
    // exports, still read back; empty when it never changed.
    std::string_view formerHeading = {};
    bool isLongText = false; // kept in the long text record (the memo)
    bool copied = false;     // a copy of the card takes it
    ChoiceTable choiceTable = ChoiceTable::none;
    int choiceColumn = -1;
    int selector = selector::none;
    int resultListColumn = 0;          // 1 to 6; 0 when the result list does not show it
    std::string_view listHeading = {}; // Shift-JIS; the result list's heading of that column
};

// The most bytes the field's record in the catalogue file takes.
constexpr std::size_t recordLimit(const CardField& field) {
    return field.isLongText ? longTextRecordLimit : textRecordLimit;
}
