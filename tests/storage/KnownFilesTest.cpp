/*
 * Tests how the program tells whether a file it read or wrote was changed by something else since.
 * KnownFiles.remember records a path's present state and changedElsewhere compares the file
 * against that record, so every test calls remember first, then changes the file, then asks. The
 * change table covers a same-size write with a new time, growth, a same-size and same-time
 * replacement by rename, and deletion, which is not counted as a change. Separate tests cover a
 * file appearing where none was, a path never remembered and a link remembered through its name.
 * keepBothName and catalogueDigest are checked alongside.
 */
#include "storage/CatalogueSave.h"
#include "storage/FileStamp.h"
#include "storage/StampedName.h"
#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

// A save must notice that someone else changed the file since this program
// read or wrote it (a synchronised folder, a second machine), whatever way
// the change arrived, and must not cry wolf over its own files.
namespace {

// One scenario: change runs on the remembered path between remember and changedElsewhere, and
// noticed is the expected answer.
struct ChangeCase {
    const char* name;
    std::function<void(const std::string& path)> change;
    bool noticed;
};

// Sets both access and modification time to whole seconds, so a case starts from, or moves to, a
// known time whatever the clock says; a failing utimensat fails the test.
void setModified(const std::string& path, std::time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

const ChangeCase changeCases[] = {
    {"untouched", [](const std::string&) {}, false},
    {"the same bytes read again", [](const std::string& path) { readFileBytes(path); }, false},
    {"written in place, same size, other time",
     [](const std::string& path) {
         // "their content" and "other content" are both 13 bytes, so only the modification time
         // set next makes size and time differ.
         writeFileBytes(path, "other content");
         setModified(path, 1'000'000);
     },
     true},
    {"grown", [](const std::string& path) { writeFileBytes(path, "their content, longer"); }, true},
    {"replaced by a rename, same size and time",
     [](const std::string& path) {
         // The replacement gets the same size and the original's exact modification time, yet it
         // must be noticed, so telling it apart takes more than size and time.
         struct stat before {};
         ::stat(path.c_str(), &before);
         writeFileBytes(path + ".new", "their content");
         const timespec times[2] = {before.st_mtim, before.st_mtim};
         ::utimensat(AT_FDCWD, (path + ".new").c_str(), times, 0);
         fs::rename(path + ".new", path);
     },
     true},
    {"deleted: a save only puts it back", [](const std::string& path) { fs::remove(path); }, false},
};

TEST(KnownFiles, ASaveNoticesEveryChangeMadeSinceTheFileWasReadOrWritten) {
    for (const ChangeCase& c : changeCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("clothes.vrd");
        writeFileBytes(path, "their content");
        // A fixed time far in the past, so the untouched and read-again cases cannot differ by a
        // clock tick and the in-place case's 1'000'000 is surely another time.
        setModified(path, 2'000'000);
        KnownFiles known;
        known.remember(path);
        c.change(path);
        EXPECT_EQ(known.changedElsewhere(path), c.noticed);
    }
}

TEST(KnownFiles, AFileThatAppearedWhereThereWasNoneIsAChangeAndUnknownFilesAreNot) {
    TempFolder folder;
    const std::string path = folder.file("clothes.vrd");
    KnownFiles known;
    // Remembering a path with no file records its absence; a file appearing there afterwards
    // counts as a change.
    known.remember(path);
    EXPECT_FALSE(known.changedElsewhere(path));
    writeFileBytes(path, "synchronised from elsewhere");
    EXPECT_TRUE(known.changedElsewhere(path));
    // Remembering again after writing clears the change, so the program's own writes are not
    // reported.
    known.remember(path); // our own save
    EXPECT_FALSE(known.changedElsewhere(path));
    // A path never passed to remember is never reported as changed.
    EXPECT_FALSE(known.changedElsewhere(folder.file("never-seen.vrd")));
}

TEST(KnownFiles, ALinkAndItsTargetAreOneFile) {
    TempFolder folder;
    const std::string target = folder.file("real.vrd");
    const std::string link = folder.file("link.vrd");
    writeFileBytes(target, "content");
    fs::create_symlink(target, link);
    KnownFiles known;
    // Remembered through the link but asked through the target: the change is only seen if both
    // names lead to the same record.
    known.remember(link);
    writeFileBytes(target, "changed content");
    EXPECT_TRUE(known.changedElsewhere(target));
}

TEST(KeepBothName, NamesAFreeFileBesideTheOriginalWithTheTime) {
    TempFolder folder;
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 16;
    local.tm_hour = 13;
    local.tm_min = 5;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    // mktime reads the fields as local time and tm_isdst -1 lets it decide daylight saving, so the
    // name shows these fields as set in any time zone, with tm_mon counted from zero.
    const std::time_t when = std::mktime(&local);
    const std::string first = keepBothName(folder.file("Vrdel010.vrd"), when);
    EXPECT_EQ(first, folder.file("Vrdel010 (ヴァルデル 20261216-130509).vrd"));
    // Once the first name exists, the next call adds -2 after the time instead of reusing the
    // taken name.
    writeFileBytes(first, "taken");
    EXPECT_EQ(keepBothName(folder.file("Vrdel010.vrd"), when),
              folder.file("Vrdel010 (ヴァルデル 20261216-130509-2).vrd"));
}

TEST(CatalogueDigest, ChangesWithAnyByteASaveWouldWriteAndOnlyThen) {
    Catalogue catalogue;
    catalogue.addNewCard();
    const std::uint64_t made = catalogueDigest(catalogue);
    // The digest must be stable on an unchanged catalogue, change with a memo or the user name,
    // and return to its earlier value when the user name is cleared again, so it follows content
    // rather than edit history.
    EXPECT_EQ(catalogueDigest(catalogue), made);
    catalogue.cardList.item(0)->Memo = "x";
    const std::uint64_t edited = catalogueDigest(catalogue);
    EXPECT_NE(edited, made);
    catalogue.userName = "u";
    EXPECT_NE(catalogueDigest(catalogue), edited);
    catalogue.userName.clear();
    EXPECT_EQ(catalogueDigest(catalogue), edited);
}

} // namespace
