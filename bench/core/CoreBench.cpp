// Category-order sorting and identification renumbering must grow about
// linearly with the catalogue: 100,000 cards well under 20 times 10,000.
// 300,000 cards show how the time per card goes on beyond the caches.
#include "bench/common/BenchRunner.h"
#include "core/FieldSelector.h"
#include "core/IdNumbers.h"
#include "core/ListTool.h"
#include "core/Sorting.h"
#include "tests/support/CatalogueGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {
// A reorder or a renumbering is a single command on a catalogue that has not
// just been walked, so every run starts with the caches holding other data;
// otherwise a small catalogue would be measured from the cache and a large
// one from memory, and the ratio would show the cache size, not the growth.
void evictCaches() {
    static std::vector<char> other(64 << 20);
    for (std::size_t i = 0; i < other.size(); i += 64)
        other[i] = static_cast<char>(other[i] + 1);
    benchmark::ClobberMemory();
}

void BM_SortByKind(benchmark::State& state) {
    const Catalogue& catalogue = realisticCatalogue(static_cast<int>(state.range(0)));
    CardList view;
    for (auto _ : state) {
        state.PauseTiming();
        copyList(catalogue.cardList, view);
        evictCaches();
        state.ResumeTiming();
        sortByKind(view, catalogue.mainTable, 0, selector::kind);
    }
}

void BM_ReassignIDs(benchmark::State& state) {
    const Catalogue& catalogue = realisticCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        evictCaches();
        state.ResumeTiming();
        reassignIDs(catalogue.cardList, catalogue.mainTable);
    }
}

const int cardCounts[] = {10000, 100000, 300000};

void registerSizes(benchmark::internal::Benchmark* benchmark) {
    for (int cards : cardCounts)
        benchmark->Arg(cards);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SortByKind)->Apply(registerSizes);
BENCHMARK(BM_ReassignIDs)->Apply(registerSizes);

void printSummary(const std::map<std::string, Timing>& timings) {
    std::printf("\nSummary: wall-clock ns per card; 100,000 against 10,000 cards, target < 20x\n");
    std::printf("%-16s %8s %8s %8s %10s %10s %10s\n", "", "10000", "100000", "300000", "100k/10k",
                "(cpu)", "300k/100k");
    for (const char* benchmark : {"BM_SortByKind", "BM_ReassignIDs"}) {
        const Timing small = timingOf(timings, benchmark, 10000);
        const Timing large = timingOf(timings, benchmark, 100000);
        const Timing larger = timingOf(timings, benchmark, 300000);
        std::printf("%-16s %8.0f %8.0f %8.0f %10s %10s %10s\n", benchmark, small.wall / 1e4 * 1e9,
                    large.wall / 1e5 * 1e9, larger.wall / 3e5 * 1e9,
                    ratioText(large.wall, small.wall).c_str(),
                    ratioText(large.cpu, small.cpu).c_str(),
                    ratioText(larger.wall, large.wall).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    printSummary(runBenchmarks(argc, argv));
    return 0;
}
