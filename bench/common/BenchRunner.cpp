#include "BenchRunner.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    explicit RecordingReporter(std::map<std::string, double>& seconds) : seconds_(seconds) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0)
                seconds_[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
    }

private:
    std::map<std::string, double>& seconds_;
};
} // namespace

std::map<std::string, double> runBenchmarks(int argc, char** argv) {
    std::map<std::string, double> seconds;
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter(seconds);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return seconds;
}

std::string ratioText(double numerator, double denominator) {
    if (numerator <= 0 || denominator <= 0)
        return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", numerator / denominator);
    return text;
}
