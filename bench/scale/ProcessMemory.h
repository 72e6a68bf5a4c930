#pragma once

#include <cstdint>

// The resident memory of this process (VmRSS), in bytes; 0 when unknown.
std::int64_t residentBytes();
