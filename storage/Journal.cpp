/*
 * Encodes and decodes the journal layout its header describes: journalHeaderBytes and
 * appendJournalRecord write little-endian numbers through appendNumber with CRC-32C checksums, and
 * parseJournal reads them back through numberAt. parseJournal first checks the header against the
 * data file's size and hash, then walks the records through readRecord, which sorts each into
 * whole, torn tail or damage. A torn tail ends the read keeping the entries before it; damage
 * discards all of them.
 */
#include "storage/Journal.h"

#include "storage/Crc32c.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {
constexpr std::string_view magic = "VRDLJRNL";
constexpr std::uint32_t version = 1;
// The header's CRC sits at offset 52 (56 - 4), the record head's at offset 9 (13 - 4).
constexpr std::size_t headerCrcAt = journalHeaderSize - 4;
constexpr std::size_t recordCrcAt = journalRecordHeadSize - 4;

// Writes sizeof value bytes, lowest first, so the type at the call sets the width: version as u32
// gives 4 bytes, dataFileSize as u64 gives 8.
template <typename Unsigned> void appendNumber(std::string& out, Unsigned value) {
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        out += static_cast<char>(value >> (8 * byte));
}

// The caller must make sure at + sizeof(Unsigned) bytes exist; headerOf and readRecord check sizes
// first. The cast through unsigned char keeps bytes of 0x80 and above from sign-extending.
template <typename Unsigned> Unsigned numberAt(std::string_view bytes, std::size_t at) {
    Unsigned value = 0;
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        value |= static_cast<Unsigned>(static_cast<unsigned char>(bytes[at + byte])) << (8 * byte);
    return value;
}

// Types 1 to 4 only; 0 and anything above 4 is damage.
bool knownType(std::uint8_t type) {
    return type >= static_cast<std::uint8_t>(JournalEntryType::perform) &&
           type <= static_cast<std::uint8_t>(JournalEntryType::origin);
}

bool onlyZeros(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == 0; });
}

// The header the bytes start with, or nothing when they hold no sound one.
std::optional<JournalHeader> headerOf(std::string_view bytes) {
    // The CRC covers bytes 0 to 51; the size lies at offset 12 and the hash at offset 20, after
    // the magic and the version.
    if (bytes.size() < journalHeaderSize || !bytes.starts_with(magic) ||
        numberAt<std::uint32_t>(bytes, magic.size()) != version ||
        numberAt<std::uint32_t>(bytes, headerCrcAt) != crc32c(bytes.substr(0, headerCrcAt)))
        return std::nullopt;
    JournalHeader header;
    header.dataFileSize = numberAt<std::uint64_t>(bytes, magic.size() + 4);
    std::memcpy(header.dataFileHash.data(), bytes.data() + magic.size() + 12,
                header.dataFileHash.size());
    return header;
}

enum class RecordRead { whole, tornTail, damaged };

// Reads the record at the start of `rest` into entry, and how many bytes it took.
RecordRead readRecord(std::string_view rest, JournalEntry& entry, std::size_t& taken) {
    // Zeros of any length count as a torn tail, even more of them than a record head holds.
    if (onlyZeros(rest) || rest.size() < journalRecordHeadSize)
        return RecordRead::tornTail;
    // The head's CRC is checked before its length or type is trusted; since rest is not all zeros
    // here, a failed one is damage.
    if (numberAt<std::uint32_t>(rest, recordCrcAt) != crc32c(rest.substr(0, recordCrcAt)))
        return RecordRead::damaged;
    const auto length = numberAt<std::uint32_t>(rest, 0);
    const auto type = static_cast<std::uint8_t>(rest[4]);
    if (length > journalPayloadLimit || !knownType(type))
        return RecordRead::damaged;
    // rest holds at least 13 bytes here, so the subtraction cannot wrap.
    if (length > rest.size() - journalRecordHeadSize)
        return RecordRead::tornTail;
    const std::string_view payload = rest.substr(journalRecordHeadSize, length);
    taken = journalRecordHeadSize + length;
    // The payload's CRC lies at offset 5; a mismatch with nothing or zeros only after the payload
    // is a torn tail, otherwise damage.
    if (numberAt<std::uint32_t>(rest, 5) != crc32c(payload))
        return onlyZeros(rest.substr(taken)) ? RecordRead::tornTail : RecordRead::damaged;
    entry.type = static_cast<JournalEntryType>(type);
    entry.payload.assign(payload);
    return RecordRead::whole;
}
} // namespace

JournalHeader journalHeaderOf(std::string_view dataFileBytes) {
    return {dataFileBytes.size(), sha256(dataFileBytes)};
}

std::string journalHeaderBytes(const JournalHeader& header) {
    std::string bytes(magic);
    appendNumber(bytes, version);
    appendNumber(bytes, header.dataFileSize);
    bytes.append(reinterpret_cast<const char*>(header.dataFileHash.data()),
                 header.dataFileHash.size());
    // The CRC covers the 52 bytes built so far.
    appendNumber(bytes, crc32c(bytes));
    return bytes;
}

void appendJournalRecord(std::string& out, JournalEntryType type, std::string_view payload) {
    const std::size_t start = out.size();
    // A record head: length at offset 0, type at 4, the payload's CRC at 5, the head's CRC at 9.
    appendNumber(out, static_cast<std::uint32_t>(payload.size()));
    out += static_cast<char>(type);
    appendNumber(out, crc32c(payload));
    // substr(start) keeps the CRC to this record's 9 head bytes even when out already holds
    // earlier records.
    appendNumber(out, crc32c(std::string_view(out).substr(start)));
    out.append(payload);
}

std::string journalRecordBytes(const JournalEntry& entry) {
    std::string bytes;
    bytes.reserve(journalRecordHeadSize + entry.payload.size());
    appendJournalRecord(bytes, entry.type, entry.payload);
    return bytes;
}

JournalRead parseJournal(std::string_view bytes, const JournalHeader& dataFile) {
    const std::optional<JournalHeader> header = headerOf(bytes);
    // A header that fails its checks is damage before any comparison; a sound one of another size
    // or hash is foreign.
    if (!header)
        return {JournalState::damaged, {}, false};
    if (*header != dataFile)
        return {JournalState::foreign, {}, false};
    JournalRead read{JournalState::continues, {}, false};
    // at moves only by whole records, so the loop ends at the file's end exactly when the last
    // record is whole; a header with no records gives continues with no entries.
    for (std::size_t at = journalHeaderSize; at < bytes.size();) {
        JournalEntry entry{};
        std::size_t taken = 0;
        switch (readRecord(bytes.substr(at), entry, taken)) {
        case RecordRead::whole:
            read.entries.push_back(std::move(entry));
            at += taken;
            break;
        case RecordRead::tornTail:
            read.tornTailDropped = true;
            return read;
        case RecordRead::damaged:
            // Damage anywhere returns none of the entries read so far.
            return {JournalState::damaged, {}, false};
        }
    }
    return read;
}
