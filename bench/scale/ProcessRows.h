#pragma once

#include "ScaleSetup.h"
#include "ScaleTable.h"

#include <vector>

// Start-up (against no default file, and in seconds), resident memory per
// card, and the closing save against dd, each run as whole processes.
std::vector<ScaleResult> processRows(const ScaleSetup& setup);
