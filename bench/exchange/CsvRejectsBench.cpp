// A hostile CSV file: millions of one-field rows, none of them a card. The
// import reads it as the File menu does (the file in chunks, a pass to tell
// the encoding and one to read the rows, the progress told) and must take
// memory that grows neither with the rows left out nor with the file: the
// peak stays under the bound at a million rows and at ten million alike, and
// for ten million lines after a quote that never closes, one record.
#include "ui/exchange/CardsFromCsv.h"
#include "ui/exchange/CsvFiles.h"

#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

namespace {

constexpr double boundMiB = 16;
constexpr double targetSeconds = 2.0;

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

struct Run {
    const char* what = "";
    std::size_t rows = 0;
    double seconds = 0;
    double fileMiB = 0;
    double growthMiB = 0;
    bool counted = false;
};

// Lines "x", after a quote that never closes when asked: the whole file
// then is one record.
Run importRejects(const QString& path, std::size_t lines, bool openQuote) {
    {
        std::ofstream file(path.toStdString(), std::ios::binary);
        if (openQuote)
            file << '"';
        const std::string block = [] {
            std::string lines;
            for (int i = 0; i < 4096; ++i)
                lines += "x\n";
            return lines;
        }();
        for (std::size_t left = lines; left > 0; left -= std::min<std::size_t>(left, 4096))
            file.write(block.data(),
                       static_cast<std::streamsize>(2 * std::min<std::size_t>(left, 4096)));
    }
    Run run;
    run.what = openQuote ? "lines in quotes" : "rows";
    run.rows = openQuote ? 1 : lines;
    const double before = peakResidentMiB();
    const auto start = std::chrono::steady_clock::now();
    CsvFileInput file(path);
    std::size_t reports = 0;
    const CardsFromCsv read = readCardsFromCsv(
        file, {std::nullopt, [&reports](std::size_t, std::size_t) { return ++reports > 0; }});
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.fileMiB = static_cast<double>(file.size()) / (1 << 20);
    run.growthMiB = peakResidentMiB() - before;
    run.counted =
        !file.error() && read.rowsLeftOut == run.rows && read.cards.empty() && !read.stopped;
    return run;
}

} // namespace

int main() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rejects.csv"));
    std::printf("Lines     of                File        Time   Peak memory growth\n");
    bool pass = true;
    const std::pair<std::size_t, bool> files[] = {
        {1000000, false}, {10000000, false}, {10000000, true}};
    for (const auto& [lines, openQuote] : files) {
        const Run run = importRejects(path, lines, openQuote);
        const bool ok = run.counted && run.growthMiB < boundMiB && run.seconds < targetSeconds;
        pass = pass && ok;
        std::printf("%9zu %-16s  %6.1f MiB  %6.2f s  %6.1f MiB  %s\n", lines, run.what, run.fileMiB,
                    run.seconds, run.growthMiB, ok ? "PASS" : "FAIL");
    }
    std::printf("\nTargets: peak growth under %.0f MiB, under %.0f s, every row left out counted\n",
                boundMiB, targetSeconds);
    return pass ? 0 : 1;
}
