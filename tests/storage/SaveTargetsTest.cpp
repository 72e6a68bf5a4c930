#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace {
class SaveTargets : public InTempProgramFolder {};

struct LinkCase {
    const char* name;
    std::map<std::string, std::string> links; // link name → where it leads
    std::string finalTarget;
    bool targetExisted;
};

// A symbolic link named as the target is saved through: the file it finally
// leads to is replaced in its own folder, and the link stays as it was.
TEST_F(SaveTargets, ASymbolicLinkIsSavedThrough) {
    const LinkCase cases[] = {
        {"a link to another folder",
         {{"Vrdel010.vrd", "real/clothes.vrd"}},
         "real/clothes.vrd",
         true},
        {"a chain of two links",
         {{"Vrdel010.vrd", "real/link"}, {"real/link", "clothes.vrd"}},
         "real/clothes.vrd",
         true},
        {"an absolute link",
         {{"Vrdel010.vrd", "<folder>/real/clothes.vrd"}},
         "real/clothes.vrd",
         true},
        {"a link to a file not made yet",
         {{"Vrdel010.vrd", "real/new.vrd"}},
         "real/new.vrd",
         false},
    };
    const Catalogue catalogue;
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        writeFilesUnder(folder.path(), {{"real/clothes.vrd", "old"}});
        for (auto [link, to] : c.links) {
            if (to.starts_with("<folder>"))
                to.replace(0, 8, folder.path());
            std::filesystem::create_symlink(to, folder.file(link));
        }

        saveCatalogue(folder.file("Vrdel010.vrd"), catalogue);

        for (auto [link, to] : c.links) {
            ASSERT_TRUE(std::filesystem::is_symlink(folder.file(link))) << link;
            if (!to.starts_with("<folder>")) {
                EXPECT_EQ(to, std::filesystem::read_symlink(folder.file(link)).string());
            }
        }
        std::map<std::string, std::string> expected = {{"real/clothes.vrd", "old"}};
        expected[c.finalTarget] = catalogueBytes(catalogue);
        if (c.targetExisted)
            expected["Vrdel010.bk1"] = "old";
        // The links show the saved content too.
        for (const auto& [link, to] : c.links)
            expected[link] = catalogueBytes(catalogue);
        EXPECT_EQ(expected, filesUnder(folder.path()));
    }
}

// Temporaries that saves killed half-way left behind go with the next save of
// the same file, but one that a running save still holds stays. Content on its
// way to backup 1 goes only when a backup holds the same bytes; otherwise it
// may be the only copy of a catalogue, and it gets a name the user sees.
TEST_F(SaveTargets, LeftOverTemporariesGoWithTheNextSave) {
    const std::map<std::string, std::string> leftOvers = {
        {".Vrdel010.vrd.saving-41-7-0", "half a catalogue"},
        {".Vrdel010.bk1.saving-41-8-0", "backup 2"},
        {"other/.clothes.vrd.saving-42-9-0", "beside another file"},
    };
    writeFilesUnder(folder.path(), {{"Vrdel010.bk2", "backup 2"}});
    const std::map<std::string, std::string> kept = {
        {".Vrdel010.vrd.saving-43-1-0", "held by a save still running"},
        {".notes.txt.saving-44-1-0", "another file's"},
        {"Vrdel010.vrd.saving-45-1-0", "not hidden, so not ours"},
    };
    writeFilesUnder(folder.path(), leftOvers);
    writeFilesUnder(folder.path(), kept);
    const std::string held = folder.file(".Vrdel010.vrd.saving-43-1-0");
    const int running = ::open(held.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(0, ::flock(running, LOCK_EX));

    const Catalogue catalogue;
    EXPECT_TRUE(saveCatalogue(programFile(".vrd"), catalogue).keptCopies.empty());
    auto expected = kept;
    expected["Vrdel010.vrd"] = catalogueBytes(catalogue);
    expected["Vrdel010.bk2"] = "backup 2";
    expected["other/.clothes.vrd.saving-42-9-0"] = "beside another file";
    EXPECT_EQ(expected, filesUnder(folder.path()));

    const std::string onlyCopy = folder.file(".Vrdel010.bk1.saving-46-1-0");
    writeFileBytes(onlyCopy, "a catalogue no backup holds");
    const SaveReport report = saveCatalogue(folder.file("other/clothes.vrd"), catalogue);
    expected.erase("other/.clothes.vrd.saving-42-9-0");
    expected["other/clothes.vrd"] = catalogueBytes(catalogue);
    expected["Vrdel010.kept.vrd"] = "a catalogue no backup holds";
    EXPECT_EQ(expected, withKeptNamesPlain(filesUnder(folder.path())));
    ASSERT_EQ(1u, report.keptCopies.size());
    EXPECT_EQ("a catalogue no backup holds", readFileBytes(report.keptCopies.front()));
    ::close(running);
}
// The recovery file is written whole or not at all, and the data file and its
// backups stay as they were.
TEST_F(SaveTargets, ARecoveryFileShiftsNoBackups) {
    const std::map<std::string, std::string> before = {
        {"Vrdel010.vrd", "data"},
        {"Vrdel010.bk1", "one"},
        {"Vrdel010.bk2", "two"},
        {"Vrdel010.bk3", "three"},
        {"Vrdel010.recovery.vrd", "an earlier recovery"},
    };
    writeFilesUnder(folder.path(), before);
    Catalogue catalogue;
    fillSampleCatalogue(catalogue);

    saveRecoveryFile(recoveryFilePath(), catalogue);

    std::map<std::string, std::string> expected = before;
    expected["Vrdel010.recovery.vrd"] = catalogueBytes(catalogue);
    EXPECT_EQ(filesUnder(folder.path()), expected);
}
} // namespace
