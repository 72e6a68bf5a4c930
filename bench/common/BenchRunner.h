#pragma once

#include <map>
#include <string>

// Seconds per iteration of one benchmark.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

// Runs the registered benchmarks, printing them as usual, and gives each
// one's timing by its name ("BM_Load/100000").
std::map<std::string, Timing> runBenchmarks(int argc, char** argv);

// The timing of "benchmark/argument"; zeros when it did not run.
Timing timingOf(const std::map<std::string, Timing>& timings, const char* benchmark, int argument);

// "1.23x": the ratio of two measured times.
std::string ratioText(double numerator, double denominator);
