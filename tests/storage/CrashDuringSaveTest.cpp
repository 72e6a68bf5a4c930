#include "core/ListTool.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A kill leaves what the system's file tables hold, whether or not it reached
// the disk, so a folder in memory, where flushing costs nothing, proves the
// same as one on disk in a fraction of the time.
std::string memoryBackedFolder() {
    return std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                     : std::filesystem::temp_directory_path();
}

class CrashDuringSave : public testing::Test {
protected:
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override { setProgramFolder(""); }

    TempFolder folder{memoryBackedFolder()};
};

constexpr int kills = 200;

// Catalogue number n, its number in the user name; the card count grows with
// n and starts over now and then, so that saves of every size get killed.
Catalogue numbered(int n) {
    Catalogue catalogue;
    catalogue.userName = std::to_string(n);
    for (int i = 0; i < 1 + n % 97 * 3; ++i) {
        newCard(catalogue.cardList);
        catalogue.cardList.item(i)->Memo = std::string(300, static_cast<char>('a' + n % 26));
    }
    return catalogue;
}

// The number of the catalogue a file holds when it parses completely and
// holds exactly that catalogue's bytes; nothing otherwise, a missing file too.
std::optional<int> wholeCatalogueIn(const std::string& path) {
    if (!std::filesystem::is_regular_file(path))
        return std::nullopt;
    Catalogue loaded;
    if (loadCatalogue(path, loaded).outcome != LoadOutcome::Read)
        return std::nullopt;
    const int n = std::stoi(loaded.userName);
    if (readFileBytes(path) != catalogueBytes(numbered(n)))
        return std::nullopt;
    return n;
}

// A child that saves catalogues first + 1, first + 2, … in a loop, telling
// through a pipe the number of each save before it starts. It runs traced,
// so that the test can stop it at any system call.
struct SavingChild {
    pid_t pid;
    int numbers;
};

SavingChild startSaving(int first) {
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || ::raise(SIGSTOP) != 0)
            _exit(4);
        for (int n = first + 1;; ++n) {
            if (::write(ends[1], &n, sizeof n) != sizeof n)
                _exit(2);
            try {
                saveCatalogue(dataFilePath(), numbered(n));
            } catch (...) {
                _exit(3);
            }
        }
    }
    ::close(ends[1]);
    return {pid, ends[0]};
}

// Lets the child run through a number of system call entries and exits, then
// kills it there. Counting system calls instead of time makes the few calls
// between two steps of a save as likely a moment as a long write.
bool killAfterSystemCalls(pid_t child, int stops) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return false;
    for (int stop = 0; stop < stops; ++stop) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0 ||
            ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
            return false;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The number of the last save the killed child started; nothing when it
// started none.
std::optional<int> lastStarted(const SavingChild& child) {
    std::optional<int> last;
    int n = 0;
    while (::read(child.numbers, &n, sizeof n) == sizeof n)
        last = n;
    ::close(child.numbers);
    return last;
}

bool isTemporary(const std::filesystem::path& file) {
    return file.filename().string().find(".saving-") != std::string::npos;
}

int temporariesIn(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += isTemporary(entry.path());
    return count;
}

// After every kill the data file is whole, either the catalogue the killed
// save replaced or the one it wrote; every backup present is whole and older
// than the file it backs; and the next save leaves no temporary behind.
TEST_F(CrashDuringSave, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
    std::mt19937 random(8);
    // A save takes about fifty system calls, so this reaches over two.
    std::uniform_int_distribution<int> killAfterStops(0, 250);
    const auto start = std::chrono::steady_clock::now();
    int current = 0;
    saveCatalogue(dataFilePath(), numbered(current));
    int leftTemporaries = 0;
    for (int round = 1; round <= kills; ++round) {
        SCOPED_TRACE(testing::Message() << "kill " << round);
        const SavingChild child = startSaving(current);
        ASSERT_TRUE(killAfterSystemCalls(child.pid, killAfterStops(random)))
            << "the saving child ended by itself";
        const std::optional<int> started = lastStarted(child);

        const std::optional<int> inFile = wholeCatalogueIn(dataFilePath());
        ASSERT_TRUE(inFile) << "the data file is not a whole catalogue";
        if (started)
            ASSERT_TRUE(*inFile == *started || *inFile == *started - 1) << *inFile;
        else
            ASSERT_EQ(current, *inFile);
        int newer = *inFile;
        for (const char* extension : {".bk1", ".bk2", ".bk3"}) {
            if (!std::filesystem::exists(programFile(extension)))
                continue;
            const std::optional<int> backup = wholeCatalogueIn(programFile(extension));
            ASSERT_TRUE(backup) << extension << " is not a whole catalogue";
            ASSERT_LT(*backup, newer) << extension;
            newer = *backup;
        }

        leftTemporaries += temporariesIn(folder.path()) > 0;
        current = *inFile + 1;
        saveCatalogue(dataFilePath(), numbered(current));
        ASSERT_EQ(0, temporariesIn(folder.path())) << "a temporary outlived the next save";
        ASSERT_EQ(current, wholeCatalogueIn(dataFilePath()));
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << kills << " kills survived in " << seconds << " s; " << leftTemporaries
              << " left a temporary file behind\n";
    EXPECT_GT(leftTemporaries, 0) << "no kill landed in the middle of a save";
}
} // namespace
