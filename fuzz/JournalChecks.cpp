#include "fuzz/ReaderChecks.h"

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
    return {};
}
} // namespace

std::string journalReaderFault(std::string_view bytes) {
    if (std::string fault = journalFault(bytes, claimedHeader(bytes)); !fault.empty())
        return fault + " (with the header it claims)";
    if (std::string fault = journalFault(bytes, journalHeaderOf("a data file")); !fault.empty())
        return fault + " (with another header)";
    return {};
}
