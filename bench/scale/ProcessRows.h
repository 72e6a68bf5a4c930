#pragma once

#include "bench/scale/ScaleSetup.h"
#include "bench/scale/ScaleTable.h"

#include <vector>

// Start-up (against no default file, and in seconds), resident memory per
// card, and the closing save against dd, each run as whole processes.
std::vector<ScaleResult> processRows(const ScaleSetup& setup);
