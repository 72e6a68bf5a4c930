#pragma once

#include "core/CardField.h"

#include <array>
#include <cstddef>

// What a table of card fields must keep: each member, file position,
// selector and result-list column given exactly once. The field table is
// checked with these when it compiles.
namespace card_field_checks {

template <std::size_t N> using Table = std::array<CardField, N>;

template <std::size_t N> constexpr bool membersDistinct(const Table<N>& fields) {
    for (std::size_t a = 0; a < N; ++a)
        for (std::size_t b = a + 1; b < N; ++b)
            if (fields[a].member == fields[b].member)
                return false;
    return true;
}

template <std::size_t N>
constexpr int fieldsWith(const Table<N>& fields, int CardField::*number, int unused) {
    int found = 0;
    for (const CardField& field : fields)
        found += field.*number != unused ? 1 : 0;
    return found;
}

// The numbers other than unused run from first without a gap or a repeat.
template <std::size_t N>
constexpr bool numberedOnceEach(const Table<N>& fields, int CardField::*number, int unused,
                                int first) {
    const int count = fieldsWith(fields, number, unused);
    for (int wanted = first; wanted < first + count; ++wanted) {
        int holders = 0;
        for (const CardField& field : fields)
            holders += field.*number == wanted ? 1 : 0;
        if (holders != 1)
            return false;
    }
    return true;
}

// A field offers choices from a table and one of its six columns, or none.
template <std::size_t N> constexpr bool choicesWellFormed(const Table<N>& fields) {
    for (const CardField& field : fields) {
        const bool fromTable = field.choiceTable != ChoiceTable::none;
        const bool validColumn = field.choiceColumn >= 0 && field.choiceColumn < 6;
        if (fromTable ? !validColumn : field.choiceColumn != -1)
            return false;
    }
    return true;
}

} // namespace card_field_checks
