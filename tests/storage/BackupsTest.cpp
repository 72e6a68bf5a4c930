/*
 * Checks what saveCatalogue does with the file it replaces. The old content becomes backup 1 in
 * the program folder, and the older backups each move up one generation, with backup 3's content
 * dropped. The first test walks ten folder layouts in turn, rebuilding the folder each time, and
 * compares every file afterwards. The other tests cover a target on another file system, the mode
 * a backup gets, and moveFileNoReplace refusing both to overwrite and to move a missing file.
 */
#include "storage/CatalogueSave.h"
#include "storage/FileMove.h"
#include "storage/ProgramPaths.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {
class Backups : public InTempProgramFolder {};

// Stands for the content that the save writes.
const std::string saved = "<the catalogue just saved>";

// One layout: the files and contents before the save, relative to the folder; the path saved to;
// and every file expected afterwards, with the saved file's content written as saved.
struct BackupCase {
    const char* name;
    std::map<std::string, std::string> before;
    std::string target;
    std::map<std::string, std::string> after;
};

TEST_F(Backups, EverySaveShiftsTheGenerationsOnce) {
    // Worked example, "save to backup 3 itself": the old 3 in bk3 becomes backup 1, the old 1
    // moves to bk2, the old 2 is dropped, and bk3 receives the new catalogue. When the target did
    // not exist before, nothing shifts. A target in another folder still gets its backups under
    // the program folder's names.
    const BackupCase cases[] = {
        {"first save, no backups", {}, "Vrdel010.vrd", {{"Vrdel010.vrd", saved}}},
        {"save over an existing file",
         {{"Vrdel010.vrd", "old"}},
         "Vrdel010.vrd",
         {{"Vrdel010.vrd", saved}, {"Vrdel010.bk1", "old"}}},
        {"all three backups present",
         {{"Vrdel010.vrd", "old"},
          {"Vrdel010.bk1", "1"},
          {"Vrdel010.bk2", "2"},
          {"Vrdel010.bk3", "3"}},
         "Vrdel010.vrd",
         {{"Vrdel010.vrd", saved},
          {"Vrdel010.bk1", "old"},
          {"Vrdel010.bk2", "1"},
          {"Vrdel010.bk3", "2"}}},
        {"backup 2 missing",
         {{"Vrdel010.vrd", "old"}, {"Vrdel010.bk1", "1"}, {"Vrdel010.bk3", "3"}},
         "Vrdel010.vrd",
         {{"Vrdel010.vrd", saved}, {"Vrdel010.bk1", "old"}, {"Vrdel010.bk2", "1"}}},
        {"target in another folder",
         {{"other/clothes.vrd", "old"}, {"Vrdel010.bk1", "1"}},
         "other/clothes.vrd",
         {{"other/clothes.vrd", saved}, {"Vrdel010.bk1", "old"}, {"Vrdel010.bk2", "1"}}},
        {"save to backup 1 itself",
         {{"Vrdel010.bk1", "1"}, {"Vrdel010.bk2", "2"}, {"Vrdel010.bk3", "3"}},
         "Vrdel010.bk1",
         {{"Vrdel010.bk1", saved}, {"Vrdel010.bk2", "1"}, {"Vrdel010.bk3", "2"}}},
        {"save to backup 3 itself",
         {{"Vrdel010.bk1", "1"}, {"Vrdel010.bk2", "2"}, {"Vrdel010.bk3", "3"}},
         "Vrdel010.bk3",
         {{"Vrdel010.bk1", "3"}, {"Vrdel010.bk2", "1"}, {"Vrdel010.bk3", saved}}},
        {"a new file leaves the backups as they were",
         {{"Vrdel010.bk1", "1"}, {"Vrdel010.bk2", "2"}, {"Vrdel010.bk3", "3"}},
         "Vrdel010.vrd",
         {{"Vrdel010.vrd", saved},
          {"Vrdel010.bk1", "1"},
          {"Vrdel010.bk2", "2"},
          {"Vrdel010.bk3", "3"}}},
        {"a damaged file kept aside takes no part",
         {{"Vrdel010.vrd", "old"}, {"Vrdel010.damaged-20240501-101500.vrd", "damaged"}},
         "Vrdel010.vrd",
         {{"Vrdel010.vrd", saved},
          {"Vrdel010.bk1", "old"},
          {"Vrdel010.damaged-20240501-101500.vrd", "damaged"}}},
        {"backup 3 cannot be deleted: the old content is kept apart",
         {{"Vrdel010.vrd", "old"},
          {"Vrdel010.bk1", "1"},
          {"Vrdel010.bk2", "2"},
          {"Vrdel010.bk3/a folder's file", "x"}},
         "Vrdel010.vrd",
         {{"Vrdel010.vrd", saved},
          {"Vrdel010.bk1", "1"},
          {"Vrdel010.bk2", "2"},
          {"Vrdel010.bk3/a folder's file", "x"},
          {"Vrdel010.kept.vrd", "old"}}},
    };
    for (const BackupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied and made again for every case, so no file of one layout survives
        // into the next.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        writeFilesUnder(folder.path(), c.before);
        Catalogue catalogue;
        saveCatalogue(folder.file(c.target), catalogue);

        auto after = withKeptNamesPlain(filesUnder(folder.path()));
        // The real bytes are checked first, then swapped for the placeholder, so that one map
        // comparison covers every file, including any that should not be there.
        ASSERT_EQ(catalogueBytes(catalogue), after[c.target]);
        after[c.target] = saved;
        EXPECT_EQ(c.after, after);
    }
}

TEST_F(Backups, OldContentIsCopiedAcrossFileSystems) {
    struct stat here {
    }, there{};
    // The test only means something when /dev/shm is on a different device from the program
    // folder, so that the old content cannot simply be renamed across and must be copied;
    // otherwise it is skipped.
    if (::stat(folder.path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    std::string otherFolder = "/dev/shm/vardel-test-XXXXXX";
    // mkdtemp fills in the six X's in place, which is why the string's own buffer is passed.
    ASSERT_TRUE(mkdtemp(otherFolder.data()));
    const std::string target = otherFolder + "/clothes.vrd";
    writeFileBytes(target, "old");
    ::chmod(target.c_str(), 0640);

    saveCatalogue(target, Catalogue());
    const auto thereAfter = filesUnder(otherFolder);
    // The other folder is removed before the expectations, so the ASSERT below, which returns
    // early on failure, cannot leave it behind.
    std::filesystem::remove_all(otherFolder);

    EXPECT_EQ((std::map<std::string, std::string>{{"clothes.vrd", catalogueBytes(Catalogue())}}),
              thereAfter);
    // Only the backup arrives in the program folder, and it keeps the 0640 mode the old file had.
    EXPECT_EQ((std::map<std::string, std::string>{{"Vrdel010.bk1", "old"}}),
              filesUnder(folder.path()));
    struct stat copy {};
    ASSERT_EQ(0, ::stat(programFile(".bk1").c_str(), &copy));
    EXPECT_EQ(0640u, copy.st_mode & 07777);
}

TEST_F(Backups, ABackupIsAlwaysReadableAndWritableByItsOwner) {
    // Pairs of the data file's mode and the mode expected on backup 1. The owner's read and write
    // bits are added and every other bit is kept, so 0000 gives 0600, 0444 gives 0644 and 0751
    // stays 0751.
    const std::pair<mode_t, mode_t> cases[] = {{0000, 0600}, {0444, 0644}, {0751, 0751}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        // Each round writes the data file again, so backup 1 then holds this round's "old"
        // whatever earlier rounds pushed down.
        writeFileBytes(programFile(".vrd"), "old");
        ::chmod(programFile(".vrd").c_str(), before);
        saveCatalogue(programFile(".vrd"), Catalogue());
        struct stat backup {};
        ASSERT_EQ(0, ::stat(programFile(".bk1").c_str(), &backup));
        EXPECT_EQ(after, backup.st_mode & 07777);
        EXPECT_EQ("old", readFileBytes(programFile(".bk1")));
    }
}

TEST_F(Backups, AMoveNeverReplacesAFile) {
    writeFilesUnder(folder.path(), {{"from", "a"}, {"to", "b"}});
    // A move onto an existing file and a move from a missing one both fail, and the listing
    // afterwards shows neither file touched.
    EXPECT_FALSE(moveFileNoReplace(folder.file("from"), folder.file("to")));
    EXPECT_FALSE(moveFileNoReplace(folder.file("missing"), folder.file("new")));
    EXPECT_EQ((std::map<std::string, std::string>{{"from", "a"}, {"to", "b"}}),
              filesUnder(folder.path()));
    EXPECT_FALSE(isRegularFile(folder.path())) << "a folder is no file";
}
} // namespace
