#pragma once

#include "bench/scale/ScaleSetup.h"
#include "bench/scale/ScaleTable.h"

#include <vector>

// Keystrokes and card commands in the real window, offscreen, in this
// process: the 種別 box, the display selector, a pick-up with eight
// conditions and すべてを表示, and new card, copy and delete.
std::vector<ScaleResult> windowRows(const ScaleSetup& setup);
