// CSV export and import of a realistic catalogue in both encodings, against
// loading the same cards from the catalogue file. Export and import are
// commands the user waits for: at 100,000 cards each must take under a
// second, reading the CSV included.
#include "bench/common/BenchRunner.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "tests/support/CatalogueGenerator.h"
#include "ui/exchange/CardsAsCsv.h"
#include "ui/exchange/CardsFromCsv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The same count builds the catalogue and is the number of cards an import must give back.
constexpr int cardCount = 100000;
constexpr double targetSeconds = 1.0;

// The whole CSV is built in memory before any timed loop by appending each piece the writer hands
// over, so import time covers only parsing.
std::string csvOf(CsvEncoding encoding) {
    std::string csv;
    writeCardsAsCsv(realisticCatalogue(cardCount).cardList, encoding, true,
                    [&csv](std::string_view piece) { csv += piece; });
    return csv;
}

// Argument 0 means UTF-8 and any other value Shift-JIS. This matches the Arg(0)/Arg(1)
// registrations and the order of the encodings table in printSummary.
CsvEncoding encodingOf(const benchmark::State& state) {
    return state.range(0) == 0 ? CsvEncoding::utf8 : CsvEncoding::shiftJis;
}

void BM_ExportCsv(benchmark::State& state) {
    const CardList& cards = realisticCatalogue(cardCount).cardList;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Only the byte count is kept, so export time excludes building a string. The count is
        // reset so it holds one export's size.
        bytes = 0;
        writeCardsAsCsv(cards, encodingOf(state), true,
                        [&bytes](std::string_view piece) { bytes += piece.size(); });
    }
    benchmark::DoNotOptimize(bytes);
}

void BM_ImportCsv(benchmark::State& state) {
    const std::string csv = csvOf(encodingOf(state));
    for (auto _ : state) {
        const CardsFromCsv read = readCardsFromCsv(csv);
        // A short read fails the benchmark instead of reporting a fast time for fewer cards.
        if (read.cards.size() != cardCount)
            state.SkipWithError("the CSV did not give every card back");
    }
}

// The data file's own reader over the same cards, for scale.
void BM_LoadCatalogue(benchmark::State& state) {
    // The file's bytes are in memory, so loading is timed without disk, like the CSV import.
    const std::string bytes = catalogueBytes(realisticCatalogue(cardCount));
    for (auto _ : state) {
        Catalogue catalogue;
        readCatalogue(bytes, catalogue);
        benchmark::DoNotOptimize(catalogue.cardList.count());
    }
}

BENCHMARK(BM_ExportCsv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Arg(0) gives it the name "BM_LoadCatalogue/0" so timingOf can find it with argument 0.
BENCHMARK(BM_LoadCatalogue)->Arg(0)->Unit(benchmark::kMillisecond);

void printSummary(const std::map<std::string, Timing>& timings) {
    const double load = timingOf(timings, "BM_LoadCatalogue", 0).wall;
    std::printf("\nSummary at %d cards: target under %.0f ms each\n", cardCount,
                targetSeconds * 1e3);
    const char* encodings[] = {"UTF-8", "Shift-JIS"};
    for (const char* benchmark : {"BM_ExportCsv", "BM_ImportCsv"})
        for (int encoding = 0; encoding < 2; ++encoding) {
            // For example, an import of 0.42 s against a load of 0.12 s prints 420.0 ms, "3.50x"
            // and PASS.
            const double wall = timingOf(timings, benchmark, encoding).wall;
            std::printf("%-13s %-10s %9.1f ms %8s of loading the data file  %s\n", benchmark,
                        encodings[encoding], wall * 1e3, ratioText(wall, load).c_str(),
                        wall < targetSeconds ? "PASS" : "FAIL");
        }
}

} // namespace

int main(int argc, char** argv) {
    printSummary(runBenchmarks(argc, argv));
    return 0;
}
