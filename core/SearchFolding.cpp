#include "core/SearchFolding.h"

#include "core/ShiftJisCut.h"

#include <array>
#include <cstdint>
#include <memory>

namespace {
constexpr char16_t voicedMark = 0x814A;     // ゛
constexpr char16_t semiVoicedMark = 0x814B; // ゜

// The full-width forms of the half-width characters 0xA1 to 0xDF: 。「」、・
// ヲァィゥェォャュョッー, the kana from ア to ン, then the voicing marks.
constexpr std::array<char16_t, 0xDF - 0xA1 + 1> fullWidthOfHalfWidth = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342,     0x8344,
    0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B, 0x8341,     0x8343,
    0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352,     0x8354,
    0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365,     0x8367,
    0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836E, 0x8371, 0x8374,     0x8377,
    0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386,     0x8388,
    0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, voicedMark, semiVoicedMark};
static_assert(fullWidthOfHalfWidth.back() == semiVoicedMark, "one form for each of 0xA1 to 0xDF");

char16_t katakanaOfHiragana(char16_t code) {
    // The katakana row skips 0x837F, where Shift-JIS has no character.
    const char16_t katakana = static_cast<char16_t>(code - 0x829F + 0x8340);
    return katakana >= 0x837F ? static_cast<char16_t>(katakana + 1) : katakana;
}

// The unvoiced base of a voiced katakana and its mark; none for any other.
struct Voicing {
    char16_t base = 0;
    char16_t mark = 0;
};

Voicing voicingOf(char16_t katakana) {
    if (katakana == 0x8394) // ヴ
        return {0x8345, voicedMark};
    // ガ to ド follow their bases one code on, with ッ between チ and ツ.
    if (katakana >= 0x834B && katakana <= 0x8368 && katakana != 0x8362 && katakana != 0x8363) {
        const bool beforeSmallTsu = katakana <= 0x8361;
        const bool voiced = (katakana - (beforeSmallTsu ? 0x834A : 0x8363)) % 2 == 1;
        if (voiced)
            return {static_cast<char16_t>(katakana - 1), voicedMark};
        return {};
    }
    // ハ行: base, voiced, semi-voiced, three codes apart.
    if (katakana >= 0x836E && katakana <= 0x837C) {
        const int step = (katakana - 0x836E) % 3;
        if (step == 0)
            return {};
        return {static_cast<char16_t>(katakana - step), step == 1 ? voicedMark : semiVoicedMark};
    }
    return {};
}

// The folded units of one character code, the second 0 when there is one.
struct FoldedUnits {
    char16_t first = 0;
    char16_t second = 0;
};

FoldedUnits foldedUnitsOf(char16_t code) {
    if (code >= 'A' && code <= 'Z')
        code = static_cast<char16_t>(code - 'A' + 'a');
    else if (code == 0x8140)
        code = ' ';
    else if (code >= 0x824F && code <= 0x8258)
        code = static_cast<char16_t>(code - 0x824F + '0');
    else if (code >= 0x8260 && code <= 0x8279)
        code = static_cast<char16_t>(code - 0x8260 + 'a');
    else if (code >= 0x8281 && code <= 0x829A)
        code = static_cast<char16_t>(code - 0x8281 + 'a');
    else if (code >= 0x829F && code <= 0x82F1)
        code = katakanaOfHiragana(code);
    else if (code >= 0xA1 && code <= 0xDF)
        code = fullWidthOfHalfWidth[code - 0xA1];
    if (const Voicing voicing = voicingOf(code); voicing.base != 0)
        return {voicing.base, voicing.mark};
    return {code, 0};
}

// The folded units of the single bytes and of the rows 0x81 to 0x83, which
// hold every double-byte character that folds (space, marks, full-width
// letters and digits, kana), worked out once: quick search folds every text
// of every card at each keystroke, and a small table stays in the cache.
constexpr unsigned firstFoldingLead = 0x81;
constexpr unsigned lastFoldingLead = 0x83;

const std::array<FoldedUnits, 256 * (1 + lastFoldingLead - firstFoldingLead + 1)>& foldTable() {
    static const auto table = [] {
        std::array<FoldedUnits, 256 * (1 + lastFoldingLead - firstFoldingLead + 1)> units{};
        for (unsigned code = 0; code < 256; ++code)
            units[code] = foldedUnitsOf(static_cast<char16_t>(code));
        for (unsigned lead = firstFoldingLead; lead <= lastFoldingLead; ++lead)
            for (unsigned trail = 0; trail < 256; ++trail)
                units[256 * (1 + lead - firstFoldingLead) + trail] =
                    foldedUnitsOf(static_cast<char16_t>(lead << 8 | trail));
        return units;
    }();
    return table;
}

} // namespace

char16_t* foldInto(char16_t* unit, std::string_view cp932) {
    const auto& table = foldTable();
    for (std::size_t at = 0; at < cp932.size(); ++at) {
        const auto byte = static_cast<unsigned char>(cp932[at]);
        if (!isShiftJisLeadByte(cp932[at]) || at + 1 == cp932.size()) {
            const FoldedUnits units = table[byte];
            *unit++ = units.first;
            if (units.second != 0)
                *unit++ = units.second;
            continue;
        }
        const auto trail = static_cast<unsigned char>(cp932[++at]);
        if (byte > lastFoldingLead) {
            *unit++ = static_cast<char16_t>(byte << 8 | trail);
            continue;
        }
        const FoldedUnits units = table[256 * (1 + byte - firstFoldingLead) + trail];
        *unit++ = units.first;
        if (units.second != 0)
            *unit++ = units.second;
    }
    return unit;
}

FoldedText foldForSearch(std::string_view cp932) {
    FoldedText folded(mostFoldedUnits(cp932.size()), u'\0');
    folded.resize(static_cast<std::size_t>(foldInto(folded.data(), cp932) - folded.data()));
    return folded;
}
