#pragma once

#include "storage/Sha256.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The journal beside the data file holds every command done since the data
// file was last written or read, so that a session that ended abnormally can
// be recovered at the next start. Its layout, all numbers little-endian:
//
//   header (56 bytes)
//     "VRDLJRNL"            8 bytes
//     version               u32, 1
//     data file's size      u64
//     data file's SHA-256   32 bytes
//     CRC-32C               u32, of the 52 bytes before it
//   then records, each
//     payload length        u32, at most journalPayloadLimit
//     type                  u8, a JournalEntryType
//     payload's CRC-32C     u32
//     CRC-32C               u32, of the 9 bytes before it
//     payload               `length` bytes
//
// Records are only ever appended. A write cut short by a power cut can leave
// the file ending in a part of a record, or, where the file system grew the
// file before it wrote the new blocks, in zeros. So after the whole records,
// the reader drops as a torn tail:
//   - fewer bytes than a record's head;
//   - a sound head whose payload runs past the end of the file;
//   - a record whose payload fails its CRC, followed by nothing or zeros only;
//   - zeros only.
// Anything else that fails (a head that fails its CRC with other bytes than
// zeros from there on, a payload that fails its CRC with a record or any other
// byte after it, a length over the limit, an unknown type) is damage: the
// journal is not replayed at all, never up to the fault.

struct JournalHeader { // identifies the data file the journal continues
    std::uint64_t dataFileSize = 0;
    Sha256Digest dataFileHash{};
    bool operator==(const JournalHeader&) const = default;
};

JournalHeader journalHeaderOf(std::string_view dataFileBytes);

// The header of the file at path as it is on disk now, read in pieces; a
// missing file gives the header of no bytes: a journal may continue a
// catalogue that has no data file yet. FileError when it cannot be read.
JournalHeader journalHeaderOfFile(const std::string& path);

enum class JournalEntryType : std::uint8_t { perform = 1, undo = 2, redo = 3, origin = 4 };

struct JournalEntry {
    JournalEntryType type;
    std::string payload;
    bool operator==(const JournalEntry&) const = default;
};

// The largest payload a record may hold; a longer one is damage.
inline constexpr std::uint32_t journalPayloadLimit = 1u << 30;

inline constexpr std::size_t journalHeaderSize = 56;
inline constexpr std::size_t journalRecordHeadSize = 13;

// The bytes a journal starts with, and those of one record after them.
std::string journalHeaderBytes(const JournalHeader& header);
std::string journalRecordBytes(const JournalEntry& entry);
// Adds the record's bytes to out, without a copy of the payload in between.
void appendJournalRecord(std::string& out, JournalEntryType type, std::string_view payload);

enum class JournalState {
    absent,    // no journal file
    continues, // its header matches the data file: entries hold what to replay (maybe none)
    foreign,   // a whole journal of some other data file (or of this one before a later save)
    damaged,   // not a journal, a bad header, or a record that fails before the end
};

struct JournalRead {
    JournalState state = JournalState::absent;
    std::vector<JournalEntry> entries; // only for `continues`
    bool tornTailDropped = false;      // a last record cut short was dropped
};

JournalRead parseJournal(std::string_view bytes, const JournalHeader& dataFile);
// `absent` when there is no file at path; FileError when it cannot be read.
JournalRead readJournal(const std::string& path, const JournalHeader& dataFile);

// Moves the journal aside to path + "-YYYYMMDD-HHMMSS" by the local time, with
// "-2", "-3"... after it when that name is taken. It never replaces a file and
// never deletes one. Gives the new name; FileError when it cannot be moved.
std::string setJournalAside(const std::string& path, std::time_t now = std::time(nullptr));
