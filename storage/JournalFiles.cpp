/*
 * Computes the header a journal records for its data file (size and SHA-256 of the content), reads
 * an existing journal and parses it against such a header, and moves a journal aside under a
 * time-stamped name. A missing data file gets the header journalHeaderOf gives for an empty
 * argument, and a missing journal reads as an empty JournalRead. Setting a journal aside never
 * overwrites a name that is already taken.
 */
#include "storage/FileError.h"
#include "storage/FileMove.h"
#include "storage/Journal.h"
#include "storage/PosixFile.h"
#include "storage/StampedName.h"

#include <cerrno>
#include <sys/stat.h>

namespace {
constexpr int mostAsideNames = 1000;
} // namespace

JournalHeader journalHeaderOfFile(const std::string& path) {
    struct stat status {};
    // Only ENOENT counts as missing; any other stat failure falls through, so openRegularFile
    // reports it with its own error.
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT)
        return journalHeaderOf({});
    const OpenedFile file = openRegularFile(path);
    Sha256 hash;
    // The file is hashed in 1 MiB pieces, so a large data file never has to fit in memory.
    std::string piece(1 << 20, '\0');
    std::uint64_t size = 0;
    for (;;) {
        const long count = readSome(file.fd.get(), piece.data(), piece.size());
        if (count < 0)
            throw FileError(ioErrorCannotOpen, path, errno);
        if (count == 0)
            break;
        hash.update(std::string_view(piece.data(), static_cast<std::size_t>(count)));
        size += static_cast<std::uint64_t>(count);
    }
    // The size is the count of bytes hashed, not the stat size, so both header fields describe the
    // same bytes.
    return {size, hash.finish()};
}

JournalRead readJournal(const std::string& path, const JournalHeader& dataFile) {
    if (!nameTaken(path))
        return {};
    return parseJournal(readWholeFile(path), dataFile);
}

std::string setJournalAside(const std::string& path, std::time_t now) {
    const std::string base = path + "-" + localTimeStamp(now);
    for (int attempt = 1; attempt <= mostAsideNames; ++attempt) {
        // The first attempt uses the stamp alone, the second appends "-2", the third "-3", up to
        // mostAsideNames.
        std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (moveFileNoReplace(path, name)) {
            syncFolderOf(path);
            return name;
        }
        const int error = errno;
        // A failure other than EEXIST still counts as a collision when the name turns out to
        // exist; the next suffix is then tried.
        if (error != EEXIST && !nameTaken(name))
            throw FileError(ioErrorWriteFailed, path, error, FileAction::writing);
    }
    throw FileError(ioErrorWriteFailed, path, EEXIST, FileAction::writing);
}
