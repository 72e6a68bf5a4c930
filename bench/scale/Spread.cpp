/*
 * Reduces repeated timings to their min, median and max. interleavedPairs and repeated call the
 * caller's measuring functions and hand the samples to spreadOf.
 */
#include "bench/scale/Spread.h"

#include <algorithm>

// Samples are taken by value, so sorting leaves the caller's vector alone; an empty set gives all
// zeros.
Spread spreadOf(std::vector<double> samples) {
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    // An even count averages the two middle samples, so {1, 2, 4, 9} gives 3.
    const double median =
        samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
    return {samples.front(), median, samples.back()};
}

std::pair<Spread, Spread> interleavedPairs(int pairs, const std::function<double()>& first,
                                           const std::function<double()>& second) {
    std::vector<double> firsts;
    std::vector<double> seconds;
    for (int pair = 0; pair < pairs; ++pair) {
        firsts.push_back(first());
        seconds.push_back(second());
    }
    return {spreadOf(firsts), spreadOf(seconds)};
}

Spread repeated(int times, const std::function<double()>& step) {
    std::vector<double> samples;
    for (int time = 0; time < times; ++time)
        samples.push_back(step());
    return spreadOf(samples);
}
