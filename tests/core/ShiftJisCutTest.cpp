/*
 * Checks that cutting bytes to a limit never splits a double-byte character: a limit of 2 or 5
 * falls back to the character boundary before it.
 */
#include "core/ShiftJisCut.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(ShiftJisCut, CutsAtAWholeCharacter) {
    const std::string bytes = "a\x82\xa0\xb1\x95\x5c"; // a あ ｱ 表
    const std::pair<std::size_t, std::string> cases[] = {
        {0, ""},    {1, "a"},     {2, "a"}, {3, "a\x82\xa0"}, {5, "a\x82\xa0\xb1"},
        {6, bytes}, {100, bytes},
    };
    for (const auto& [maxBytes, expected] : cases) {
        EXPECT_EQ(cutAtWholeCharacter(bytes, maxBytes), expected) << "at most " << maxBytes;
    }
}

} // namespace
