// Category-order sorting and identification renumbering must grow about
// linearly with the catalogue: 100,000 cards well under 20 times 10,000.
// 300,000 cards show how the time per card goes on beyond the caches.
#include "BenchRunner.h"
#include "CatalogueGenerator.h"
#include "FieldSelector.h"
#include "IdNumbers.h"
#include "ListTool.h"
#include "Sorting.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {
void BM_SortByKind(benchmark::State& state) {
    const Catalogue& catalogue = realisticCatalogue(static_cast<int>(state.range(0)));
    CardList view;
    for (auto _ : state) {
        state.PauseTiming();
        copyList(catalogue.cardList, view);
        state.ResumeTiming();
        sortByKind(view, catalogue.mainTable, 0, selector::kind);
    }
}

void BM_ReassignIDs(benchmark::State& state) {
    const Catalogue& catalogue = realisticCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state)
        reassignIDs(catalogue.cardList, catalogue.mainTable);
}

const int cardCounts[] = {10000, 100000, 300000};

void registerSizes(benchmark::internal::Benchmark* benchmark) {
    for (int cards : cardCounts)
        benchmark->Arg(cards);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SortByKind)->Apply(registerSizes);
BENCHMARK(BM_ReassignIDs)->Apply(registerSizes);

void printSummary(const std::map<std::string, double>& seconds) {
    std::printf(
        "\nSummary (nanoseconds per card; ratio of 100,000 to 10,000 cards, target < 20x)\n");
    std::printf("%-16s %10s %10s %10s %12s %12s\n", "", "10000", "100000", "300000", "100k/10k",
                "300k/100k");
    for (const char* benchmark : {"BM_SortByKind", "BM_ReassignIDs"}) {
        const auto time = [&](int cards) {
            const auto found = seconds.find(std::string(benchmark) + "/" + std::to_string(cards));
            return found == seconds.end() ? 0.0 : found->second;
        };
        std::printf("%-16s %10.0f %10.0f %10.0f %12s %12s\n", benchmark, time(10000) / 1e4 * 1e9,
                    time(100000) / 1e5 * 1e9, time(300000) / 3e5 * 1e9,
                    ratioText(time(100000), time(10000)).c_str(),
                    ratioText(time(300000), time(100000)).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    printSummary(runBenchmarks(argc, argv));
    return 0;
}
