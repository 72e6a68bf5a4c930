#pragma once

#include <cstddef>
#include <string_view>

// The longest start of a Shift-JIS text that fits in limit bytes without
// splitting a double-byte character. A text within the limit comes back whole.
std::string_view cutAtWholeCharacter(std::string_view text, std::size_t limit);
