#pragma once

#include <functional>
#include <utility>
#include <vector>

// The spread of repeated measurements of one thing.
struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> samples);

// Runs first and second alternately (first, second, first, second ...) so that
// a noisy machine slows both alike, and gives each one's spread.
std::pair<Spread, Spread> interleavedPairs(int pairs, const std::function<double()>& first,
                                           const std::function<double()>& second);

// The same step run that many times.
Spread repeated(int times, const std::function<double()>& step);
