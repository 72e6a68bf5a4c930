#include "fuzz/ReaderChecks.h"

#include "core/CatalogueCommand.h"
#include "core/CatalogueReplacement.h"
#include "core/CommandReplay.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/Journal.h"

#include <cstring>

namespace {
// The header the bytes say they continue, so that inputs reach the records;
// the header of no data file when they are too short to say one.
JournalHeader claimedHeader(std::string_view bytes) {
    constexpr std::size_t sizeAt = 12;
    constexpr std::size_t hashAt = sizeAt + 8;
    JournalHeader header = journalHeaderOf("");
    if (bytes.size() < hashAt + header.dataFileHash.size())
        return header;
    std::memcpy(&header.dataFileSize, bytes.data() + sizeAt, sizeof header.dataFileSize);
    std::memcpy(header.dataFileHash.data(), bytes.data() + hashAt, header.dataFileHash.size());
    return header;
}

// The catalogue a journal replays onto: a few cards and table rows, so that
// commands of every kind can fit it.
Catalogue replayBase() {
    Catalogue catalogue;
    catalogue.mainTable.setRowCount(4);
    catalogue.mainTable.setCell(0, 1, "A");
    catalogue.mainTable.setCell(1, 1, "a");
    for (const char* name : {"one", "two", "three"}) {
        catalogue.addNewCard();
        catalogue.cardList.item(catalogue.cardList.count() - 1)->Name = name;
        catalogue.cardList.item(catalogue.cardList.count() - 1)->Kind = "A";
    }
    return catalogue;
}

// A journal's commands either are refused whole, leaving the catalogue as it
// was, or leave one that saves and reads back to the same bytes.
std::string replayFault(const std::vector<JournalEntry>& entries) {
    std::vector<ReplayRecord> records;
    for (const JournalEntry& entry : entries)
        if (entry.type != JournalEntryType::origin)
            records.push_back({static_cast<ReplayStep>(entry.type), entry.payload});
    Catalogue catalogue = replayBase();
    const std::string before = catalogueBytes(catalogue);
    UndoHistory history;
    if (!replayRecords(catalogue, history, records))
        return catalogueBytes(catalogue) == before ? std::string()
                                                   : "a refused journal changed the catalogue";
    // A file of no card reads as one blank card, as every catalogue file does.
    if (catalogue.cardList.empty())
        catalogue.addNewCard();
    const std::string saved = catalogueBytes(catalogue);
    // Read as Open reads a file over the catalogue held, whose headings stand
    // for any the file leaves empty.
    Catalogue again = catalogueToReadInto(catalogue);
    if (readCatalogue(saved, again).outcome != LoadOutcome::Read || catalogueBytes(again) != saved)
        return "a replayed catalogue does not read back as it saves";
    return {};
}

std::string journalFault(std::string_view bytes, const JournalHeader& dataFile) {
    const JournalRead read = parseJournal(bytes, dataFile);
    if (read.state == JournalState::absent)
        return "bytes read as no journal at all";
    if (read.state != JournalState::continues)
        return read.entries.empty() && !read.tornTailDropped
                   ? std::string()
                   : "a journal refused still gave entries";
    std::string written = journalHeaderBytes(dataFile);
    for (const JournalEntry& entry : read.entries)
        written += journalRecordBytes(entry);
    if (!read.tornTailDropped && written != bytes)
        return "a whole journal does not write back to its own bytes";
    if (read.tornTailDropped && (written.size() >= bytes.size() || !bytes.starts_with(written)))
        return "the records before a torn tail are not where the journal starts";
    const JournalRead again = parseJournal(written, dataFile);
    if (again.state != JournalState::continues || again.entries != read.entries ||
        again.tornTailDropped)
        return "the entries written again read back otherwise";
    return replayFault(read.entries);
}
} // namespace

std::string journalReaderFault(std::string_view bytes) {
    if (std::string fault = journalFault(bytes, claimedHeader(bytes)); !fault.empty())
        return fault + " (with the header it claims)";
    if (std::string fault = journalFault(bytes, journalHeaderOf("a data file")); !fault.empty())
        return fault + " (with another header)";
    return {};
}
