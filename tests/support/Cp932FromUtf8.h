#pragma once

#include <string>
#include <string_view>

// The Shift-JIS (CP932) bytes of a UTF-8 text, for making and checking
// catalogue data in benchmarks and tests.
std::string cp932FromUtf8(std::string_view utf8);
