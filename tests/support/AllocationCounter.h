#pragma once

#include <cstddef>

// Counts the bytes this program holds through operator new, to tell the peak
// memory an operation needs.
namespace allocations {

std::size_t liveBytes();
std::size_t peakBytes();
// Starts a new peak from what is live now.
void resetPeak();

} // namespace allocations
