// What journaling a command costs the UI thread: the time of append() for a
// small and for a large entry while the writer's thread writes and syncs
// behind it, how long until a burst of entries is on disk, and how fast the
// data file is hashed for a journal's header.
// Usage: bench_journal [FOLDER], a folder on the disk to measure (by default
// the system's temporary folder).
#include "storage/JournalWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string benchFolder(const char* under) {
    const std::filesystem::path base =
        under ? std::filesystem::path(under) : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vardel-journal-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed in " + base.string());
    return pattern;
}

// The caller's time of each append, the payloads made beforehand and either
// moved in, as the window hands over its command's bytes, or copied, when
// the caller keeps them.
void reportAppends(const std::string& folder, std::size_t payloadSize, int count, bool copied) {
    JournalWriter writer(folder + "/append.journal", journalHeaderOf(""));
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        std::string payload(payloadSize, static_cast<char>('a' + i % 26));
        const Clock::time_point start = Clock::now();
        if (copied)
            writer.append(JournalEntryType::perform, payload);
        else
            writer.append(JournalEntryType::perform, std::move(payload));
        times.push_back(microsecondsSince(start));
    }
    const Clock::time_point start = Clock::now();
    const bool written = writer.flush();
    const double untilSynced = millisecondsSince(start);
    std::sort(times.begin(), times.end());
    std::printf("append of %8zu bytes x %5d, %s: median %8.2f us, 99%% %8.2f us, max %8.2f us "
                "(target <= 1000 us); the rest synced %.1f ms after the last%s\n",
                payloadSize, count, copied ? "copied" : "moved ", times[times.size() / 2],
                times[times.size() * 99 / 100], times.back(), untilSynced,
                written ? "" : " (WRITE FAILED)");
}

void reportBurst(const std::string& folder, int count) {
    JournalWriter writer(folder + "/burst.journal", journalHeaderOf(""));
    writer.flush();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i)
        writer.append(JournalEntryType::perform, std::string(100, 'b'));
    const double appended = millisecondsSince(start);
    const bool written = writer.flush();
    std::printf("%d entries of 100 bytes: appended in %.1f ms, all on disk after %.1f ms%s\n",
                count, appended, millisecondsSince(start), written ? "" : " (WRITE FAILED)");
}

// A save's restart hashes the whole data file on the writer's thread, and the
// start hashes it once to find whether the journal continues it.
void reportHeaderOfFile(const std::string& folder, std::size_t size) {
    const std::string path = folder + "/data.vrd";
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        const std::string block(1 << 20, 'd');
        for (std::size_t written = 0; file && written < size; written += block.size())
            std::fwrite(block.data(), 1, block.size(), file);
        if (!file || std::fclose(file) != 0)
            throw std::runtime_error("cannot write " + path);
    }
    const Clock::time_point start = Clock::now();
    const JournalHeader header = journalHeaderOfFile(path);
    const double milliseconds = millisecondsSince(start);
    std::printf("header of a data file of %llu MB: %.1f ms (%.0f MB/s)\n",
                static_cast<unsigned long long>(header.dataFileSize >> 20), milliseconds,
                static_cast<double>(size >> 20) / (milliseconds / 1e3));
}
} // namespace

int main(int argc, char** argv) {
    const std::string folder = benchFolder(argc > 1 ? argv[1] : nullptr);
    std::printf("journal in %s\n", folder.c_str());
    for (const bool copied : {false, true}) {
        reportAppends(folder, 100, 10000, copied);
        reportAppends(folder, 1 << 20, 200, copied);
    }
    reportBurst(folder, 10000);
    reportHeaderOfFile(folder, 64 << 20);
    std::filesystem::remove_all(folder);
    return 0;
}
