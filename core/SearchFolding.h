#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Quick search compares texts as a Japanese reader does: full-width and
// half-width forms, hiragana and katakana, upper and lower case, and a voiced
// kana written as one character or as its base and a voicing mark are the same.
//
// A folded text holds one unit per character: the character's Shift-JIS code
// (one byte or two) in its folded form. Searching units, never bytes, keeps a
// word from matching across the two bytes of a character.
using FoldedText = std::u16string;

// The folded form of Shift-JIS (CP932) bytes. A lead byte without its trail
// byte stays a character of its own.
FoldedText foldForSearch(std::string_view cp932);

// The most units the folded form of that many bytes takes.
constexpr std::size_t mostFoldedUnits(std::size_t bytes) {
    return 2 * bytes;
}

// Writes the folded form of the bytes at `into`, which has room for
// mostFoldedUnits of them, and gives the end of what it wrote: one buffer
// serves a whole search without a new allocation per text.
char16_t* foldInto(char16_t* into, std::string_view cp932);
