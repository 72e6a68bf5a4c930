// Undo and redo at a million cards: a single card's command within 16 ms, a
// reorder or a renumbering within 50 ms, and the memory the history keeps
// for them within its budget.
#include "bench/common/BenchRunner.h"
#include "core/CatalogueCommand.h"
#include "core/Permutation.h"
#include "core/UndoHistory.h"
#include "tests/support/CatalogueGenerator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr int millionCards = 1000000;

// Each command runs on a catalogue that has not just been walked, as the
// user's next command does.
void evictCaches() {
    static std::vector<char> other(64 << 20);
    for (std::size_t i = 0; i < other.size(); i += 64)
        other[i] = static_cast<char>(other[i] + 1);
    benchmark::ClobberMemory();
}

Catalogue& millionCardCatalogue() {
    static Catalogue catalogue = [] {
        Catalogue made;
        fillRealisticCatalogue(made, millionCards);
        made.showAll();
        made.currentIndex = millionCards / 2;
        // Counted as after a read, so that a single card's command keeps the
        // counts up to date as it does in the window.
        made.nextIDNum(made.mainTable.cell(0, 1));
        return made;
    }();
    return catalogue;
}

Permutation reversed(int count) {
    Permutation order(static_cast<std::size_t>(count));
    std::iota(order.rbegin(), order.rend(), 0);
    return order;
}

using MakeCommand = std::function<std::unique_ptr<CatalogueCommand>(const Catalogue&)>;

struct CommandCase {
    const char* name;
    MakeCommand make;
    MakeCommand prepare = {}; // performed first and undone last, untimed
};

const CommandCase commandCases[] = {
    {"store",
     [](const Catalogue& catalogue) {
         TCard after = *catalogue.cardList.item(millionCards / 2);
         after.Name = "\x83\x52\x81\x5b\x83\x67"; // コート
         after.ID = "ZZ - 1";                     // an ID change walks the catalogue once
         return storeCardCommand(millionCards / 2, std::move(after));
     }},
    {"delete", [](const Catalogue&) { return deleteCardCommand(millionCards / 2); }},
    {"insert",
     [](const Catalogue& catalogue) {
         return insertCardsCommand({catalogue.blankCard()}, CommandLabel::newCard);
     }},
    {"reorderView",
     [](const Catalogue& catalogue) {
         return reorderViewCommand(reversed(catalogue.dispList.count()));
     }},
    {"renumberSerials",
     [](const Catalogue& catalogue) {
         return renumberSerialsCommand(reversed(catalogue.cardList.count()));
     }},
    {"reassignIDs", [](const Catalogue&) { return reassignIDsCommand(); }},
    {"newCatalogue", [](const Catalogue&) { return clearCardsCommand(); }},
    // After the catalogue's order is reversed every ID of a kind with more
    // than one card changes.
    {"reassignIDs (most change)", [](const Catalogue&) { return reassignIDsCommand(); },
     [](const Catalogue& catalogue) {
         return renumberSerialsCommand(reversed(catalogue.cardList.count()));
     }},
};

double millisecondsOf(const std::function<void()>& step) {
    evictCaches();
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Each run performs the command, undoes, redoes and undoes it again, so that
// every run starts from the same catalogue; the three steps are timed apart.
void BM_Command(benchmark::State& state) {
    const CommandCase& command = commandCases[state.range(0)];
    Catalogue& catalogue = millionCardCatalogue();
    double applied = 0, undone = 0, redone = 0;
    std::size_t held = 0;
    for (auto _ : state) {
        UndoHistory prepared;
        if (command.prepare)
            prepared.perform(catalogue, command.prepare(catalogue));
        UndoHistory history;
        auto made = command.make(catalogue);
        applied += millisecondsOf([&] { history.perform(catalogue, std::move(made)); });
        held = history.heldBytes();
        undone += millisecondsOf([&] { history.undo(catalogue); });
        redone += millisecondsOf([&] { history.redo(catalogue); });
        history.undo(catalogue);
        if (prepared.canUndo())
            prepared.undo(catalogue);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["apply_ms"] = applied / runs;
    state.counters["undo_ms"] = undone / runs;
    state.counters["redo_ms"] = redone / runs;
    state.counters["held_MiB"] = static_cast<double>(held) / (1 << 20);
    state.SetLabel(command.name);
}

// The renumbering as the menu makes it: the catalogue's order of the view.
void BM_RenumberFromView(benchmark::State& state) {
    Catalogue& catalogue = millionCardCatalogue();
    UndoHistory history;
    history.perform(catalogue, reorderViewCommand(reversed(catalogue.dispList.count())));
    for (auto _ : state)
        benchmark::DoNotOptimize(renumberSerialsCommand(catalogue));
    history.undo(catalogue);
}

void registerCases(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t i = 0; i < std::size(commandCases); ++i)
        benchmark->Arg(static_cast<int>(i));
    benchmark->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Command)->Apply(registerCases);
BENCHMARK(BM_RenumberFromView)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    runBenchmarks(argc, argv);
    std::printf("\nTargets at %d cards: undo and redo of a single card's command <= 16 ms, of a "
                "reorder or renumbering <= 50 ms; held_MiB within %zu MiB\n",
                millionCards, UndoHistory::budgetBytes >> 20);
    return 0;
}
