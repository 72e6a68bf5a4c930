#pragma once

#include "bench/scale/Spread.h"

#include <string>
#include <vector>

// One measurement of a row at one catalogue size. A row with a pair partner
// is judged by the ratio of the medians; one without, by its own median.
struct ScaleResult {
    std::string row;
    int cards = 0;
    Spread measured;
    Spread partner;     // all zero when the row has none
    std::string unit;   // "s", "ms" or "B/card"
    double target = 0;  // the highest ratio, or the highest median in unit
    int judgedUpTo = 0; // the largest size the target is for; 0 for every size
};

// False for a size beyond the one the row's target is for.
bool judged(const ScaleResult& result);

bool hasPartner(const ScaleResult& result);
// The figure judged against the target: the ratio of medians, or the median.
double judgedFigure(const ScaleResult& result);
bool passes(const ScaleResult& result);

// Prints one result as soon as it is measured.
void printResult(const ScaleResult& result);

// Every row with its sizes side by side, judged at the largest size run
// that its target is for.
void printSummary(const std::vector<ScaleResult>& results);
