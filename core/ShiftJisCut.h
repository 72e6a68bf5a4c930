#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The longest start of a Shift-JIS text that fits in limit bytes without
// splitting a double-byte character. A text within the limit comes back whole.
std::string_view cutAtWholeCharacter(std::string_view text, std::size_t limit);

// True for a byte that starts a double-byte character; its partner may be
// any byte, even one that looks like ASCII.
constexpr bool isShiftJisLeadByte(char c) {
    const auto byte = static_cast<std::uint8_t>(c);
    return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}
