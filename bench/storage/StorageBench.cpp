// Save and load of realistic catalogues against the plainest code that moves
// the same bytes, and the memory a loaded catalogue needs.
#include "bench/common/BenchRunner.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CatalogueGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {
// The summary looks up timings by benchmark name and card count, so these counts must match the
// Args registered below.
const int cardCounts[] = {1000, 100000};

// Made once per process on the first call, with mkdtemp filling in XXXXXX, and removed at the end
// of main.
std::string benchFolder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vardel-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        return pattern;
    }();
    return folder;
}

// A saved file of that many cards, to load.
std::string fileOf(int cards) {
    const std::string path = benchFolder() + "/load-" + std::to_string(cards) + ".vrd";
    // A file already written by an earlier call in this run is reused. Each count is therefore
    // saved once, before any timed loop that loads it.
    if (!std::filesystem::exists(path))
        saveCatalogue(path, realisticCatalogue(cards));
    return path;
}

void BM_Save(benchmark::State& state) {
    const Catalogue& catalogue = realisticCatalogue(static_cast<int>(state.range(0)));
    setProgramFolder(benchFolder());
    const std::string path = benchFolder() + "/save.vrd";
    for (auto _ : state)
        saveCatalogue(path, catalogue);
    // Bytes per second are worked out from the size of the file after the last save.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// The same number of bytes, written with one buffered write and flushed.
void BM_SaveBaseline(benchmark::State& state) {
    const std::string bytes = catalogueBytes(realisticCatalogue(static_cast<int>(state.range(0))));
    const std::string path = benchFolder() + "/baseline.vrd";
    for (auto _ : state) {
        // Each iteration truncates the file, writes every byte in one call and fsyncs it. A short
        // write or a failed sync marks the run as an error.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 ||
            ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0)
            state.SkipWithError("baseline write failed");
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_Load(benchmark::State& state) {
    const std::string path = fileOf(static_cast<int>(state.range(0)));
    // Held in an optional so each iteration loads into a freshly constructed catalogue.
    std::optional<Catalogue> catalogue;
    for (auto _ : state) {
        catalogue.emplace();
        if (loadCatalogue(path, *catalogue).outcome != LoadOutcome::Read)
            state.SkipWithError("load failed");
        // Destroying the loaded catalogue is kept out of the measured time.
        state.PauseTiming();
        catalogue.reset();
        state.ResumeTiming();
    }
}

// Reads the file in one go and copies every text into a string of its own,
// checking nothing.
std::vector<std::string> readTextsOnly(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::string bytes(std::filesystem::file_size(path), '\0');
    const ssize_t count = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    // A short read throws rather than parsing a partial buffer.
    if (count != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("baseline read failed");

    // The first 13 bytes of the file are skipped without being read.
    const char* at = bytes.data() + 13;
    // Reads the next four bytes as a host-order int32 and steps past them.
    const auto int32 = [&] {
        std::int32_t value;
        std::memcpy(&value, at, 4);
        at += 4;
        return value;
    };
    std::vector<std::string> texts;
    // Each text is a length followed by its bytes. The copy stops at the first zero byte, while
    // the length decides how far to step.
    const auto text = [&] {
        const std::int32_t length = int32();
        texts.emplace_back(at, std::strlen(at));
        at += length;
    };
    // Two tables of rows times columns texts come first, then four single texts, 12 skipped bytes,
    // a card count and 23 texts per card.
    for (int table = 0; table < 2; ++table) {
        const std::int32_t rows = int32();
        const std::int32_t columns = int32();
        for (std::int32_t cell = 0; cell < rows * columns; ++cell)
            text();
    }
    for (int i = 0; i < 4; ++i)
        text();
    at += 12;
    const std::int32_t cards = int32();
    // At 100000 cards this reserves room for 2300000 more texts.
    texts.reserve(texts.size() + static_cast<std::size_t>(cards) * 23);
    for (std::int32_t field = 0; field < cards * 23; ++field)
        text();
    return texts;
}

void BM_LoadBaseline(benchmark::State& state) {
    const std::string path = fileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> texts = readTextsOnly(path);
        benchmark::DoNotOptimize(texts.data());
        state.PauseTiming();
        // Assigning an empty vector frees the texts outside the timing, as BM_Load does for its
        // catalogue.
        texts = {};
        state.ResumeTiming();
    }
}

// What the close of a catalogue from another file adds before it asks: the
// digest that tells whether the catalogue changed since it was read.
void BM_Digest(benchmark::State& state) {
    const Catalogue& catalogue = realisticCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogueDigest(catalogue));
}

// Each benchmark runs at both counts in cardCounts and reports in milliseconds.
BENCHMARK(BM_Save)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBaseline)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBaseline)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Digest)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

struct MemoryUse {
    double peakPerCard;
    double keptPerCard;
};

MemoryUse memoryOfLoading(int cards) {
    const std::string path = fileOf(cards);
    // Counts from the live bytes before the load. Peak is the highest level reached during the
    // load, and kept is what remains while the catalogue is still alive. For example, a 60 MB rise
    // over 100000 cards is 600 bytes per card.
    const std::size_t before = allocations::liveBytes();
    allocations::resetPeak();
    Catalogue catalogue;
    // The load's outcome is not checked here.
    loadCatalogue(path, catalogue);
    return {static_cast<double>(allocations::peakBytes() - before) / cards,
            static_cast<double>(allocations::liveBytes() - before) / cards};
}

// One line of the summary: the time of a run and its ratios to the baseline's.
void printComparison(const std::map<std::string, Timing>& timings, const char* what,
                     const char* benchmark, const char* baseline, int cards) {
    const Timing measured = timingOf(timings, benchmark, cards);
    const Timing base = timingOf(timings, baseline, cards);
    // The time is wall clock in milliseconds, followed by the wall and cpu ratios to the baseline.
    std::printf("%-6s %8d cards %10.2f ms %10s %10s\n", what, cards, measured.wall * 1e3,
                ratioText(measured.wall, base.wall).c_str(),
                ratioText(measured.cpu, base.cpu).c_str());
}

void printSummary(const std::map<std::string, Timing>& timings) {
    std::printf("\nSummary: ratio to the baseline, target <= 2x\n");
    std::printf("%-21s %13s %10s %10s\n", "", "wall clock", "wall", "cpu");
    for (int cards : cardCounts)
        printComparison(timings, "save", "BM_Save", "BM_SaveBaseline", cards);
    for (int cards : cardCounts)
        printComparison(timings, "load", "BM_Load", "BM_LoadBaseline", cards);
    // The digest is set against the save baseline, that is, hashing the catalogue against writing
    // its bytes to disk.
    for (int cards : cardCounts)
        printComparison(timings, "digest", "BM_Digest", "BM_SaveBaseline", cards);
    for (int cards : cardCounts)
        std::printf("file of %d cards: %ju bytes\n", cards,
                    static_cast<std::uintmax_t>(std::filesystem::file_size(fileOf(cards))));
    // Measured once, after every benchmark has run, so its allocations overlap no timed run.
    const MemoryUse memory = memoryOfLoading(100000);
    std::printf("memory of loading 100000 cards: peak %.0f bytes per card, %.0f kept\n",
                memory.peakPerCard, memory.keptPerCard);
}

} // namespace

int main(int argc, char** argv) {
    printSummary(runBenchmarks(argc, argv));
    // The folder is removed only after the summary, because the file sizes and memoryOfLoading
    // still read files in it through fileOf.
    std::filesystem::remove_all(benchFolder());
    return 0;
}
