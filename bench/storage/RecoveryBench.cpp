// What a start-up after a crash costs: a journal of 10,000 changes of a
// catalogue of a million cards read and replayed, within a second.
// Usage: bench_recovery [FOLDER], a folder on the disk to measure (by default
// the system's temporary folder).
#include "core/CatalogueCommand.h"
#include "core/CommandReplay.h"
#include "storage/Journal.h"
#include "tests/support/CatalogueGenerator.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

constexpr int millionCards = 1000000;
constexpr int journaledChanges = 10000;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string commandBytes(const CatalogueCommand& command) {
    std::string bytes;
    command.writeBytes(bytes);
    return bytes;
}

// A session's worth of changes as the window makes them: mostly cards typed
// into, some new cards and deletions, now and then a step taken back and
// done again.
std::string journalOfChanges(const Catalogue& catalogue) {
    std::mt19937 random(27);
    std::string journal = journalHeaderBytes(journalHeaderOf(""));
    int cards = catalogue.cardList.count();
    int undoable = 0;
    for (int change = 0; change < journaledChanges; ++change) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(random);
        const int anyCard = std::uniform_int_distribution<int>(0, cards - 1)(random);
        JournalEntry entry{JournalEntryType::perform, {}};
        if (roll < 75) {
            TCard typed = *catalogue.cardList.item(anyCard % catalogue.cardList.count());
            typed.Memo = "typed " + std::to_string(change);
            entry.payload = commandBytes(*storeCardCommand(anyCard, typed));
        } else if (roll < 88) {
            entry.payload =
                commandBytes(*insertCardsCommand({catalogue.blankCard()}, CommandLabel::newCard));
            ++cards;
        } else if (roll < 96) {
            entry.payload = commandBytes(*deleteCardCommand(anyCard));
            --cards;
        } else {
            // An undo followed at once by its redo leaves the card count as it was.
            if (undoable > 0) {
                journal += journalRecordBytes({JournalEntryType::undo, {}});
                entry = {JournalEntryType::redo, {}};
            } else {
                entry.payload = commandBytes(*setUserNameCommand("user " + std::to_string(change)));
            }
        }
        if (entry.type == JournalEntryType::perform)
            ++undoable;
        journal += journalRecordBytes(entry);
    }
    return journal;
}
} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
    Catalogue catalogue;
    fillRealisticCatalogue(catalogue, millionCards);
    catalogue.showAll();
    const std::string path = (folder / "vardel-recovery-bench.journal").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << journalOfChanges(catalogue);

    const Clock::time_point start = Clock::now();
    const JournalRead read = readJournal(path, journalHeaderOf(""));
    const double readMs = millisecondsSince(start);
    std::vector<ReplayRecord> records;
    for (const JournalEntry& entry : read.entries)
        records.push_back({static_cast<ReplayStep>(entry.type), entry.payload});
    UndoHistory history;
    const bool replayed = replayRecords(catalogue, history, records);
    const double totalMs = millisecondsSince(start);
    std::filesystem::remove(path);

    std::printf("recovery of %d journaled changes at %d cards: %s\n", journaledChanges,
                millionCards, replayed ? "replayed" : "REFUSED");
    std::printf("  journal read and checked: %8.1f ms (%zu records)\n", readMs,
                read.entries.size());
    std::printf("  read and replayed:        %8.1f ms (target 1000 ms)\n", totalMs);
    std::printf("  history held:             %8.1f MiB of %zu MiB\n",
                static_cast<double>(history.heldBytes()) / (1 << 20),
                UndoHistory::budgetBytes >> 20);
    return replayed ? 0 : 1;
}
