// Files no writer makes, put where the catalogue is read: each is read in a
// child process that must answer in time, with memory in proportion to what
// the file really holds, and say what it could not read.
#include "storage/CatalogueLoad.h"
#include "storage/FileError.h"
#include "tests/support/AllocationCounter.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
const std::string& emptyFile() {
    static const std::string bytes = readFileBytes(fixturePath("empty.vrd"));
    return bytes;
}

// Offsets in the empty catalogue file.
constexpr std::size_t mainRows = 13;
constexpr std::size_t mainColumns = 17;
constexpr std::size_t cardCount = 97;

// The empty catalogue with one int32 replaced and more bytes after it.
std::string spoilt(std::size_t at, std::int32_t value, const std::string& tail = "") {
    std::string bytes = emptyFile();
    bytes.replace(at, 4, int32Bytes(value));
    return bytes + tail;
}

// Writes the bytes and gives how many the file holds.
std::function<std::size_t(const std::string&)> fileOf(std::string bytes) {
    return [bytes](const std::string& path) {
        writeFileBytes(path, bytes);
        return bytes.size();
    };
}

// The bytes, then a hole up to 2 GB that holds nothing.
std::function<std::size_t(const std::string&)> sparseFileOf(std::string bytes) {
    return [bytes](const std::string& path) {
        writeFileBytes(path, bytes);
        std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
        return bytes.size();
    };
}

std::size_t makeFolder(const std::string& path) {
    std::filesystem::create_directory(path);
    return 0;
}

std::size_t makeFifo(const std::string& path) {
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo failed");
    return 0;
}

std::size_t makeLinkLoop(const std::string& path) {
    std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
    return 0;
}

std::size_t makeLinkToDevice(const std::string& path) {
    std::filesystem::create_symlink("/dev/zero", path);
    return 0;
}

struct Answer {
    std::string kind; // "Read", "RefusedVersion", "Damaged", "FileError" or "escaped"
    std::string reason;
    std::size_t peakBytes = 0;
};

// Keeps a reader that would take all memory from harming the machine; the
// address sanitizer reserves far more address space than this for itself.
void limitAddressSpace() {
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit limit{rlim_t{4} << 30, rlim_t{4} << 30};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

// Loads the file in a child, so that a read that hangs or takes all memory
// fails this test instead of ending it.
std::optional<Answer> loadInChild(const std::string& path) {
    const std::optional<std::string> text = answerOfChild([&] {
        limitAddressSpace();
        std::ostringstream out;
        const std::size_t before = allocations::liveBytes();
        allocations::resetPeak();
        try {
            Catalogue catalogue;
            const char* const kinds[] = {"Read", "RefusedVersion", "Damaged"};
            out << kinds[static_cast<int>(loadCatalogue(path, catalogue).outcome)] << "\n\n";
        } catch (const FileError& error) {
            out << "FileError\n" << error.reason() << "\n";
        } catch (const std::exception& error) {
            out << "escaped\n" << error.what() << "\n";
        }
        out << allocations::peakBytes() - before << "\n";
        return out.str();
    });
    Answer answer;
    std::istringstream in(text.value_or(""));
    if (!std::getline(in, answer.kind) || !std::getline(in, answer.reason) ||
        !(in >> answer.peakBytes))
        return std::nullopt;
    return answer;
}

struct HostileCase {
    const char* name;
    std::function<std::size_t(const std::string&)> make; // gives the bytes the file holds
    const char* kind;
    const char* reason = "";
};

TEST(HostileFiles, AreReadInTimeInLittleMemoryAndSayWhatWasWrong) {
    const HostileCase cases[] = {
        {"sound file, for comparison", fileOf(emptyFile()), "Read"},
        {"newer version", fileOf(spoilt(0, 20)), "RefusedVersion"},
        {"zero-length file", fileOf(""), "Damaged"},
        {"card count 2^31-1", fileOf(spoilt(cardCount, INT_MAX)), "Damaged"},
        {"card count -2^31", fileOf(spoilt(cardCount, INT_MIN)), "Damaged"},
        {"card count -1", fileOf(spoilt(cardCount, -1)), "Damaged"},
        {"text length beyond the file", fileOf(spoilt(cardCount, 1, int32Bytes(200) + "abc")),
         "Damaged"},
        {"text length 2^31-1", fileOf(spoilt(cardCount, 1, int32Bytes(INT_MAX) + "abc")),
         "Damaged"},
        {"table of 2^31 rows", fileOf(spoilt(mainRows, INT_MIN)), "Damaged"},
        {"table of 2^31-1 rows", fileOf(spoilt(mainRows, INT_MAX)), "Damaged"},
        {"table of 2^31 columns", fileOf(spoilt(mainColumns, INT_MIN)), "Damaged"},
        {"table of 2^31-1 columns", fileOf(spoilt(mainColumns, INT_MAX)), "Damaged"},
        {"table of no columns", fileOf(spoilt(mainColumns, 0)), "Damaged"},
        {"5,000,000 rows of no columns",
         fileOf(spoilt(mainColumns, 0).replace(mainRows, 4, int32Bytes(5000000))), "Damaged"},
        {"2 GB that hold nothing", sparseFileOf(""), "Damaged"},
        {"60,000,000 rows in a 2 GB hole", sparseFileOf(spoilt(mainRows, 60000000)), "Damaged"},
        {"a million cards in a 2 GB hole", sparseFileOf(spoilt(cardCount, 1000000)), "Damaged"},
        {"folder", makeFolder, "FileError", "ファイルではなくフォルダーです"},
        {"FIFO without a writer", makeFifo, "FileError", "通常のファイルではありません"},
        {"link to a device", makeLinkToDevice, "FileError", "通常のファイルではありません"},
        {"symbolic link loop", makeLinkLoop, "FileError", "シンボリックリンクが循環しています"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("Vrdel010.vrd");
        const std::size_t held = c.make(path);

        const std::optional<Answer> answer = loadInChild(path);
        if (!answer) {
            ADD_FAILURE() << "no answer within 10 seconds";
            continue;
        }
        EXPECT_EQ(c.kind, answer->kind) << answer->reason;
        EXPECT_EQ(c.reason, answer->reason);
        // A card in memory takes some seven times its smallest block; one
        // read piece of at most 64 KiB comes on top.
        EXPECT_LE(answer->peakBytes, 16 * held + 128 * 1024) << "bytes held: " << held;
    }
}

TEST(HostileFiles, AManyCardFileTakesASmallMultipleOfItsSize) {
    std::string cards;
    for (int card = 0; card < 20000; ++card)
        for (int record = 0; record < cardFieldCount; ++record)
            cards += textRecord("");
    TempFolder folder;
    const std::string path = folder.file("Vrdel010.vrd");
    const std::size_t held = fileOf(spoilt(cardCount, 20000, cards))(path);

    const std::optional<Answer> answer = loadInChild(path);
    ASSERT_TRUE(answer);
    EXPECT_EQ("Read", answer->kind);
    EXPECT_LE(answer->peakBytes, 16 * held);
}
} // namespace
