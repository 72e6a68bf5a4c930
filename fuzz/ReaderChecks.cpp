/*
 * Checks reader inputs by comparing different ways of reading them. A catalogue is read all at
 * once, through a ByteReader fed in pieces, and by name from a memory file. Each read must give
 * the same outcome and version and, through written, the same writer bytes; a full read must also
 * reread its own bytes alike. Settings text must pass through IniFile untouched and take a
 * placement that reads back and rewrites to the same text.
 */
#include "fuzz/ReaderChecks.h"

#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/FileError.h"
#include "storage/FormPosition.h"
#include "storage/IniFile.h"
#include "storage/PosixFile.h"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Through a file in memory, opened by its name as any catalogue file is.
LoadResult loadFromFile(std::string_view bytes, Catalogue& catalogue) {
    // One memory file serves the whole process and is reused for every input; truncating before
    // writing keeps no tail of a longer earlier input.
    static const int file = ::memfd_create("catalogue", MFD_CLOEXEC);
    if (::ftruncate(file, 0) != 0 ||
        ::pwrite(file, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        throw FileError(ioErrorCannotOpen, "memfd", errno);
    return loadCatalogue("/proc/self/fd/" + std::to_string(file), catalogue);
}

// The writer's bytes, through a buffer far smaller than the one for saving:
// the sanitizers make every large allocation slow.
std::string written(const Catalogue& catalogue) {
    std::string bytes;
    ByteWriter out([&bytes](std::string_view part) { bytes += part; }, 4096);
    writeCatalogue(out, catalogue);
    // Without this flush, the bytes still held in the 4096-byte buffer would be missing.
    out.flush();
    return bytes;
}

// Only the outcome and version are compared here; the catalogues themselves are compared through
// their written bytes.
bool sameResult(const LoadResult& a, const LoadResult& b) {
    return a.outcome == b.outcome && a.version == b.version;
}
} // namespace

LoadResult readInPieces(std::string_view bytes, std::size_t pieceSize, Catalogue& catalogue) {
    std::size_t at = 0;
    ByteReader in(
        [&](char* into, std::size_t most) {
            // For example, 10 bytes in pieces of 4 hand over 4, 4 and 2, then 0 at the end.
            const std::size_t count = std::min({most, pieceSize, bytes.size() - at});
            std::memcpy(into, bytes.data() + at, count);
            at += count;
            return count;
        },
        bytes.size());
    return readCatalogue(in, catalogue);
}

std::string catalogueReaderFault(std::string_view bytes) {
    Catalogue atOnce;
    const LoadResult result = readCatalogue(bytes, atOnce);
    const std::string saved = written(atOnce);

    // Pieces from 1 to 16 bytes, their size taken from the input itself.
    const std::size_t pieceSize = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 16;
    Catalogue inPieces;
    if (!sameResult(result, readInPieces(bytes, pieceSize, inPieces)) || written(inPieces) != saved)
        return "read in pieces, the catalogue differs";
    Catalogue fromFile;
    if (!sameResult(result, loadFromFile(bytes, fromFile)) || written(fromFile) != saved)
        return "read from a file, the catalogue differs";

    if (result.outcome == LoadOutcome::Read) {
        Catalogue again;
        if (readCatalogue(saved, again).outcome != LoadOutcome::Read || written(again) != saved)
            return "written and read again, the catalogue differs";
    }
    return {};
}

std::string settingsReaderFault(std::string_view text) {
    IniFile settings(text);
    if (settings.text() != text)
        return "the settings text lost or changed bytes";
    // Its result is not compared; reading any text must merely run through.
    placementIn(settings);

    const FormPlacement wanted{-5, 600, 480, 99999};
    setPlacement(settings, wanted);
    const IniFile reread(settings.text());
    if (placementIn(reread) != wanted)
        return "the placement written does not read back";
    IniFile twice = reread;
    setPlacement(twice, wanted);
    if (twice.text() != reread.text())
        return "writing the same placement again changed the text";
    return {};
}
