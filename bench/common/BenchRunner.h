#pragma once

#include <map>
#include <string>

// Runs the registered benchmarks, printing them as usual, and gives each
// one's wall-clock seconds per iteration by its name ("BM_Load/100000").
std::map<std::string, double> runBenchmarks(int argc, char** argv);

// "1.23x": the ratio of two measured times.
std::string ratioText(double numerator, double denominator);
