#pragma once

#include <cstddef>

// The most bytes a text takes in the catalogue file: a text record holds at
// most 255, the long text record of the memo at most 4000. Longer texts are
// cut at a whole Shift-JIS character before they reach the file.
inline constexpr std::size_t textRecordLimit = 255;
inline constexpr std::size_t longTextRecordLimit = 4000;
