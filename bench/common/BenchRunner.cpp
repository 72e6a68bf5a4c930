/*
 * Runs the registered Google Benchmark cases through a console reporter that also records each
 * run's seconds per iteration under its benchmark name. timingOf and ratioText then read that map
 * to print summaries, so runBenchmarks has to finish first.
 */
#include "bench/common/BenchRunner.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    explicit RecordingReporter(std::map<std::string, Timing>& timings) : timings_(timings) {}

    // The base reporter prints first, so the usual table still appears. Runs with zero iterations
    // are left out rather than divided by zero, and a later run of the same name replaces an
    // earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0)
                timings_[run.benchmark_name()] = {
                    run.real_accumulated_time / static_cast<double>(run.iterations),
                    run.cpu_accumulated_time / static_cast<double>(run.iterations)};
    }

private:
    std::map<std::string, Timing>& timings_;
};
} // namespace

std::map<std::string, Timing> runBenchmarks(int argc, char** argv) {
    std::map<std::string, Timing> timings;
    // Initialize takes the library's own flags out of argc and argv. The reporter writes into
    // timings by reference, so it must live until RunSpecifiedBenchmarks returns.
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter(timings);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return timings;
}

Timing timingOf(const std::map<std::string, Timing>& timings, const char* benchmark, int argument) {
    const auto found = timings.find(std::string(benchmark) + "/" + std::to_string(argument));
    return found == timings.end() ? Timing() : found->second;
}

std::string ratioText(double numerator, double denominator) {
    // Zero or negative times, including the zeros timingOf gives for a missing run, give "n/a".
    // For example, 0.3 and 0.12 give "2.50x".
    if (numerator <= 0 || denominator <= 0)
        return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", numerator / denominator);
    return text;
}
