// Every row of the scale table at 10,000, 100,000 and 1,000,000 cards, each
// judged by a ratio against a pair partner measured interleaved with it, or
// by its median time where the target is a time. Whole-program rows run the
// launcher beside this program as new processes; window rows run offscreen
// here. Options: --sizes=10000,100000 (default all three), --pairs=N (>= 5).
#include "bench/scale/ProcessRows.h"
#include "bench/scale/WindowRows.h"
#include "bench/ui/BenchWindow.h"
#include "storage/CatalogueSave.h"
#include "tests/support/CatalogueGenerator.h"

#include <QDir>

#include <filesystem>
#include <sstream>

namespace {

struct Options {
    std::vector<int> sizes = {10000, 100000, 1000000};
    int pairs = 5;
};

Options optionsOf(const QStringList& arguments) {
    Options options;
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith("--sizes=")) {
            options.sizes.clear();
            for (const QString& size : argument.mid(8).split(','))
                options.sizes.push_back(size.toInt());
        } else if (argument.startsWith("--pairs=")) {
            options.pairs = std::max(5, argument.mid(8).toInt());
        } else {
            std::fprintf(stderr, "usage: bench_scale [--sizes=10000,100000,1000000] [--pairs=N]\n");
            std::exit(2);
        }
    }
    return options;
}

// Made from a catalogue built here and dropped at once, so that this
// process does not carry the biggest catalogue through the window rows.
std::string folderWithCatalogue(const QTemporaryDir& root, int cards) {
    const std::string folder = root.filePath(QString::number(cards)).toStdString();
    std::filesystem::create_directory(folder);
    Catalogue catalogue;
    fillRealisticCatalogue(catalogue, cards);
    saveCatalogue(folder + "/Vrdel010.vrd", catalogue);
    return folder;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto app = benchApplication(argc, argv);
    const Options options = optionsOf(QCoreApplication::arguments());
    const QTemporaryDir root;
    ScaleSetup setup;
    setup.pairs = options.pairs;
    setup.launcher =
        (QCoreApplication::applicationDirPath() + "/bench_scale_launcher").toStdString();
    setup.emptyFolder = root.filePath("empty").toStdString();
    std::filesystem::create_directory(setup.emptyFolder);

    std::printf("Scale benchmarks (offscreen; min/median/max of %d runs or pairs)\n", setup.pairs);
    std::vector<ScaleResult> results;
    for (const int cards : options.sizes) {
        setup.cards = cards;
        setup.dataFolder = folderWithCatalogue(root, cards);
        for (auto rows : {processRows(setup), windowRows(setup)})
            results.insert(results.end(), rows.begin(), rows.end());
        std::filesystem::remove_all(setup.dataFolder);
    }
    printSummary(results);
    return 0;
}
