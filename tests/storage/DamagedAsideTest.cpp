/*
 * Tests keepDamagedAside, which copies a damaged catalogue to a new name built from the given time
 * and returns that name, and roomForCopy, which decides whether a copy still leaves spareSpace
 * free. Each fixture test starts with only the catalogue file, holding the damaged bytes. Names in
 * use get a numeric suffix, and an earlier aside with the same bytes is returned instead of a new
 * copy. A path that is no regular file gives an empty name. When the copy would not fit, the
 * CopyDespiteSpace callback decides, and the fixture records each size it was asked about.
 */
#include "storage/DamagedAside.h"
#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {
class DamagedAside : public InTempProgramFolder {
protected:
    // Forcing TZ to UTC and calling tzset makes the time stamp in the aside names the same on
    // every machine, so the expected names hold anywhere.
    void SetUp() override {
        InTempProgramFolder::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // The only file in the folder at the start of each test, which is why the later counts are
        // one more than the asides made.
        writeFileBytes(programFile(".vrd"), damaged);
    }

    // Every call goes through the fixture's callback, so askedFor shows whether the space question
    // came up.
    std::string keepAside(const std::string& path, std::time_t at) {
        return keepDamagedAside(path, copyAnyway, at);
    }

    const std::string damaged = "a damaged catalogue";
    // 1 May 2024, 10:15:00 UTC
    const std::time_t now = 1714558500;
    std::vector<std::uintmax_t> askedFor; // the sizes the question was asked for
    bool answer = false;
    // Only the first argument, the size of the file to copy, is recorded; the answer given back is
    // the answer field, false unless a test sets it.
    const CopyDespiteSpace copyAnyway = [this](std::uintmax_t size, std::uintmax_t) {
        askedFor.push_back(size);
        return answer;
    };
};

// The bare stamp name is free, so the first call gets it; the second call in the same second finds
// both the bare name and -2 taken and gets -3. The original is made 0440 so the mode check below
// shows the aside does not take the original's mode.
TEST_F(DamagedAside, TheOriginalIsCopiedToANameOfItsOwnAndNeverOverwritten) {
    writeFileBytes(programFile(".damaged-20240501-101500-2.vrd"), "an earlier aside");
    ::chmod(programFile(".vrd").c_str(), 0440);

    EXPECT_EQ(programFile(".damaged-20240501-101500.vrd"), keepAside(programFile(".vrd"), now));
    writeFileBytes(programFile(".vrd"), "damaged once more");
    EXPECT_EQ(programFile(".damaged-20240501-101500-3.vrd"), keepAside(programFile(".vrd"), now))
        << "the same second again, with -2 taken";

    EXPECT_EQ((std::map<std::string, std::string>{
                  {"Vrdel010.vrd", "damaged once more"},
                  {"Vrdel010.damaged-20240501-101500.vrd", damaged},
                  {"Vrdel010.damaged-20240501-101500-2.vrd", "an earlier aside"},
                  {"Vrdel010.damaged-20240501-101500-3.vrd", "damaged once more"},
              }),
              filesUnder(folder.path()));
    struct stat aside {};
    ASSERT_EQ(0, ::stat(programFile(".damaged-20240501-101500.vrd").c_str(), &aside));
    EXPECT_EQ(0600u, aside.st_mode & 07777) << "a file of ours, readable by its owner alone";
}

// Five saves in a row rotate the catalogue's own files, yet the aside's bytes must still be the
// damaged ones.
TEST_F(DamagedAside, TheCopySurvivesEverySaveAfterIt) {
    const std::string aside = keepAside(programFile(".vrd"), now);
    for (int save = 0; save < 5; ++save)
        saveCatalogue(programFile(".vrd"), Catalogue());
    EXPECT_EQ(damaged, readFileBytes(aside));
}

// A missing file and the folder itself both give an empty name, and the one file left is the
// catalogue from SetUp.
TEST_F(DamagedAside, NothingIsKeptOfWhatIsNoFile) {
    for (const std::string& path : {folder.file("missing.vrd"), folder.path()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ("", keepAside(path, now));
    }
    EXPECT_EQ(1u, filesUnder(folder.path()).size());
}

// Every damaged start used to add one more copy of the same file.
TEST_F(DamagedAside, TheSameBytesAreKeptOnceAndTheEarlierCopyIsNamed) {
    struct Earlier {
        const char* content;
        bool same;
    };
    // Only the first entry matches the damaged bytes exactly, so it alone is reused. Equal size
    // with other bytes, a longer text and an empty file each force a fresh copy.
    const Earlier earlier[] = {
        {"a damaged catalogue", true},
        {"a damaged catalogux", false}, // same size, other bytes
        {"a damaged catalogue, longer", false},
        {"", false},
    };
    for (const Earlier& copy : earlier) {
        SCOPED_TRACE(copy.content);
        const std::string name = programFile(".damaged-20200101-000000.vrd");
        writeFileBytes(name, copy.content);
        const std::string kept = keepAside(programFile(".vrd"), now);
        EXPECT_EQ(kept == name, copy.same) << kept;
        EXPECT_EQ(readFileBytes(kept), damaged);
        // Two files are the catalogue plus the reused earlier aside; three add the new copy.
        EXPECT_EQ(filesUnder(folder.path()).size(), copy.same ? 2u : 3u);
        // Removing both asides brings the folder back to the catalogue alone before the next case.
        std::filesystem::remove(name);
        if (!copy.same)
            std::filesystem::remove(kept);
    }
}

TEST(DamagedAsideRoom, ACopyLeavesTheSpareSpaceFree) {
    struct Case {
        std::uintmax_t size;
        std::uintmax_t available;
        bool room;
    };
    // The copy fits when size plus spareSpace is at most available: 1000 fits exactly in
    // spareSpace + 1000, 1001 does not, and even an empty file needs the full spareSpace free.
    const Case cases[] = {
        {1000, spareSpace + 1000, true}, {1001, spareSpace + 1000, false}, {0, spareSpace, true},
        {0, spareSpace - 1, false},      {3ull << 30, 2ull << 30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roomForCopy(c.size, c.available), c.room) << c.size << " in " << c.available;
}

// A sparse file of a size far beyond the free space takes no room on disk,
// but its copy would fill the disk.
TEST_F(DamagedAside, ACopyLargerThanTheFreeSpaceIsMadeOnlyWhenTheUserSaysSo) {
    struct statvfs space {};
    ASSERT_EQ(::statvfs(folder.path().c_str(), &space), 0);
    // One GiB more than the blocks free to this user, in bytes; truncate extends the file as a
    // hole, so the file takes no real room.
    const std::uintmax_t beyond = std::uintmax_t(space.f_bavail) * space.f_frsize + (1ull << 30);
    if (::truncate(programFile(".vrd").c_str(), static_cast<off_t>(beyond)) != 0)
        GTEST_SKIP() << "no sparse file of that size here";
    answer = false;
    // With the answer no, nothing is kept, and the question was asked once, with the file's full
    // size.
    EXPECT_EQ("", keepAside(programFile(".vrd"), now));
    EXPECT_EQ(askedFor, std::vector<std::uintmax_t>{beyond});
    const auto entries = std::filesystem::directory_iterator(folder.path());
    EXPECT_EQ(1, std::distance(begin(entries), end(entries))) << "nothing copied";
}
} // namespace
