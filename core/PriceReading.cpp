#include "core/PriceReading.h"

#include "core/ShiftJisCut.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace {

// A character as a number: a single byte, or a lead byte and its partner as
// 0xLLTT. A lead byte with no partner at the end stands alone and matches
// nothing below.
using Character = unsigned;

constexpr Character asciiSpace = 0x20;
constexpr Character fullWidthSpace = 0x8140;
constexpr Character asciiYen = 0x5c;
constexpr Character fullWidthYen = 0x818f;
constexpr Character yenWord = 0x897e; // 円
constexpr Character asciiComma = 0x2c;
constexpr Character fullWidthComma = 0x8143;
constexpr Character fullWidthZero = 0x824f;

std::vector<Character> charactersOf(std::string_view text) {
    std::vector<Character> characters;
    for (std::size_t at = 0; at < text.size(); ++at) {
        Character character = static_cast<unsigned char>(text[at]);
        if (isShiftJisLeadByte(text[at]) && at + 1 < text.size())
            character = character << 8 | static_cast<unsigned char>(text[++at]);
        characters.push_back(character);
    }
    return characters;
}

bool isSpace(Character c) {
    return c == asciiSpace || c == fullWidthSpace;
}

bool isComma(Character c) {
    return c == asciiComma || c == fullWidthComma;
}

std::optional<int> digitOf(Character c) {
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= fullWidthZero && c <= fullWidthZero + 9)
        return static_cast<int>(c - fullWidthZero);
    return std::nullopt;
}

// The characters left once spaces are dropped from both ends.
struct Span {
    const Character* first;
    const Character* last; // one past the end

    bool empty() const { return first == last; }
    void trimSpaces() {
        while (!empty() && isSpace(*first))
            ++first;
        while (!empty() && isSpace(last[-1]))
            --last;
    }
};

// Digits with commas between groups of three, the first group one to three
// digits long; or digits alone.
std::optional<std::int64_t> readDigits(Span digits) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t amount = 0;
    int groupLength = 0;
    bool grouped = false;
    for (const Character* c = digits.first; c != digits.last; ++c) {
        if (isComma(*c)) {
            if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3))
                return std::nullopt;
            grouped = true;
            groupLength = 0;
            continue;
        }
        const std::optional<int> digit = digitOf(*c);
        if (!digit || amount > (std::numeric_limits<std::int64_t>::max() - *digit) / 10)
            return std::nullopt;
        amount = amount * 10 + *digit;
        ++groupLength;
    }
    if (grouped && groupLength != 3)
        return std::nullopt;
    return amount;
}

} // namespace

bool isBlankPrice(std::string_view text) {
    const std::vector<Character> characters = charactersOf(text);
    Span all{characters.data(), characters.data() + characters.size()};
    all.trimSpaces();
    return all.empty();
}

std::optional<std::int64_t> readPrice(std::string_view text) {
    const std::vector<Character> characters = charactersOf(text);
    Span amount{characters.data(), characters.data() + characters.size()};
    amount.trimSpaces();
    if (!amount.empty() && (*amount.first == asciiYen || *amount.first == fullWidthYen))
        ++amount.first;
    if (!amount.empty() && amount.last[-1] == yenWord)
        --amount.last;
    amount.trimSpaces();
    return readDigits(amount);
}
