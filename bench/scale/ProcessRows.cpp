#include "bench/scale/ProcessRows.h"

#include "bench/scale/ChildProcess.h"

#include <cstdio>
#include <filesystem>

namespace {

ChildRun launch(const ScaleSetup& setup, const std::string& folder, const char* mode) {
    ChildRun run = runChild({setup.launcher, folder, mode});
    if (run.status != 0)
        std::fprintf(stderr, "the launcher ended with status %d on %s\n", run.status,
                     folder.c_str());
    return run;
}

std::string dataFile(const ScaleSetup& setup) {
    return setup.dataFolder + "/Vrdel010.vrd";
}

// Whole processes from fork to exit, with the default file and without,
// interleaved; the memory of the same runs when the window was exposed.
std::vector<ScaleResult> startUpAndMemory(const ScaleSetup& setup) {
    std::vector<double> withFile;
    std::vector<double> withoutFile;
    std::vector<double> bytesPerCard;
    for (int pair = 0; pair < setup.pairs; ++pair) {
        const ChildRun loaded = launch(setup, setup.dataFolder, "show");
        const ChildRun empty = launch(setup, setup.emptyFolder, "show");
        withFile.push_back(loaded.seconds);
        withoutFile.push_back(empty.seconds);
        bytesPerCard.push_back((valueIn(loaded.output, "rss") - valueIn(empty.output, "rss")) /
                               setup.cards);
    }
    const double fileBytesPerCard =
        static_cast<double>(std::filesystem::file_size(dataFile(setup))) / setup.cards;
    const Spread fileSpread{fileBytesPerCard, fileBytesPerCard, fileBytesPerCard};
    return {
        // The ratio's target is for 100,000 cards; at a million the whole
        // process is judged by its time.
        {"start-up vs no data file", setup.cards, spreadOf(withFile), spreadOf(withoutFile), "s", 2,
         100000},
        {"start-up, whole process", setup.cards, spreadOf(withFile), {}, "s", 2},
        {"resident memory vs file, per card", setup.cards, spreadOf(bytesPerCard), fileSpread,
         "B/card", 2},
    };
}

// The program's closing save, from the close to the end of its process,
// against dd writing the same bytes, with fsync, into the same folder. Both
// are timed as they run day after day: the program's saves once its three
// backup generations exist, dd over its copy of an earlier run.
ScaleResult closingSave(const ScaleSetup& setup) {
    const std::string copy = setup.dataFolder + "/dd-copy.vrd";
    const auto save = [&] {
        const ChildRun run = launch(setup, setup.dataFolder, "save");
        return run.endedAt - valueIn(run.output, "closed");
    };
    const auto dd = [&] {
        return runChild({"/usr/bin/dd", "if=" + dataFile(setup), "of=" + copy, "bs=1M",
                         "conv=fsync", "status=none"})
            .seconds;
    };
    for (int generation = 0; generation < 3; ++generation)
        save();
    dd();
    const auto [saves, dds] = interleavedPairs(setup.pairs, save, dd);
    std::filesystem::remove(copy);
    return {"closing save vs dd conv=fsync", setup.cards, saves, dds, "s", 1.3};
}

} // namespace

std::vector<ScaleResult> processRows(const ScaleSetup& setup) {
    std::vector<ScaleResult> results = startUpAndMemory(setup);
    for (const ScaleResult& result : results)
        printResult(result);
    results.push_back(closingSave(setup));
    printResult(results.back());
    return results;
}
