/*
 * Tests that saving and loading a catalogue fail cleanly and keep files away from other accounts.
 * Each SaveSafety test starts in a temporary program folder holding the target and three backups.
 * The tests check that a failed save changes no file and raises a FileError with a fitting code,
 * reason, path and message, that saves rotate the old target through bk1 to bk3, that saved files
 * and the PendingFile temporary get owner-only or kept modes, and that a second account opens
 * nothing during saves. Cases needing another account or a file-size limit run in a child from
 * inChild, which returns small codes; cannotDropRights turns into a skip.
 */
#include "core/ListTool.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/FileError.h"
#include "storage/PendingFile.h"
#include "storage/ProgramPaths.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr auto npos = std::string::npos;

class SaveSafety : public InTempProgramFolder {
protected:
    void SetUp() override {
        InTempProgramFolder::SetUp();
        // Every test starts from the same four files, so a failed save can be compared against
        // them byte for byte.
        writeStandardFiles();
    }

    void writeStandardFiles() {
        writeFilesUnder(folder.path(), {{"Vrdel010.vrd", "old target"},
                                        {"Vrdel010.bk1", "backup 1"},
                                        {"Vrdel010.bk2", "backup 2"},
                                        {"Vrdel010.bk3", "backup 3"}});
    }
};

// Fifty cards with 4000-byte memos make over 200 000 bytes, far past the 8192-byte limit used
// below and long enough to write that a reader can meet a save in progress.
Catalogue bigCatalogue() {
    Catalogue big;
    for (int i = 0; i < 50; ++i) {
        newCard(big.cardList);
        big.cardList.item(i)->Memo = std::string(4000, 'm');
    }
    return big;
}

// How the child running a failing save is set up: unchanged, with a small file-size limit, or
// switched to an ordinary account.
enum class InChild { AsRoot, WithSmallFileSizeLimit, AsOrdinaryUser };

struct FailingSave {
    const char* name;
    std::function<void(const TempFolder&)> prepare;
    std::string target;
    InChild how;
    int code;
    const char* reason; // nullptr: a reason by the system's error number
};

// Whatever makes a save fail, it changes no file at all: the target and its
// backups stay byte for byte as they were and no temporary file is left.
TEST_F(SaveSafety, AFailedSaveChangesNoFile) {
    const auto nothing = [](const TempFolder&) {};
    const FailingSave cases[] = {
        {"the file is a folder",
         [](const TempFolder& f) {
             // The target's path becomes a folder with a file inside.
             std::filesystem::remove(f.file("Vrdel010.vrd"));
             writeFilesUnder(f.path(), {{"Vrdel010.vrd/inside", "x"}});
         },
         "Vrdel010.vrd", InChild::AsRoot, 103, "ファイルではなくフォルダーです"},
        {"its folder is a regular file",
         [](const TempFolder& f) { writeFileBytes(f.file("plain file"), ""); },
         "plain file/clothes.vrd", InChild::AsRoot, 103, "ファイルまたはフォルダーがありません"},
        {"its folder is missing", nothing, "missing/clothes.vrd", InChild::AsRoot, 103,
         "ファイルまたはフォルダーがありません"},
        {"symbolic links in a circle",
         [](const TempFolder& f) {
             // Two links naming each other: resolving either never ends, and the system's own
             // reason for it is not pinned.
             std::filesystem::create_symlink("loop b", f.file("loop a"));
             std::filesystem::create_symlink("loop a", f.file("loop b"));
         },
         "loop a", InChild::AsRoot, 103, nullptr},
        {"a file-size limit", nothing, "Vrdel010.vrd", InChild::WithSmallFileSizeLimit, 101,
         "ファイルが大きすぎます"},
        {"a read-only folder", [](const TempFolder& f) { ::chmod(f.path().c_str(), 0555); },
         "Vrdel010.vrd", InChild::AsOrdinaryUser, 103, "アクセスが許可されていません"},
        // The new file is written and the old content kept for the backup, but
        // the rename over another user's file in a sticky folder is refused.
        {"another user's file in a shared folder",
         [](const TempFolder& f) {
             ::chmod(f.path().c_str(), 01777);
             ::chmod(f.file("Vrdel010.vrd").c_str(), 0666);
         },
         "Vrdel010.vrd", InChild::AsOrdinaryUser, 103, "アクセスが許可されていません"},
    };
    const Catalogue big = bigCatalogue();
    for (const FailingSave& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is rebuilt for each case, since earlier cases change its modes and contents.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        writeStandardFiles();
        c.prepare(folder);
        // Taken before the save and compared after it, to show no file changed and no temporary
        // stayed.
        const auto before = filesUnder(folder.path());
        const std::string target = folder.file(c.target);

        const int status = inChild([&] {
            if (c.how == InChild::AsOrdinaryUser && !becomeOrdinaryUser())
                return cannotDropRights;
            if (c.how == InChild::WithSmallFileSizeLimit) {
                // 8192 bytes caps any file the child writes; SIGXFSZ is ignored so writing past
                // the cap fails with an error instead of ending the process.
                const rlimit small{8192, 8192};
                std::signal(SIGXFSZ, SIG_IGN);
                if (setrlimit(RLIMIT_FSIZE, &small) != 0)
                    return 10;
            }
            try {
                saveCatalogue(target, big);
            } catch (const FileError& error) {
                // The code text must end the shown message after a CRLF, detail must be that text
                // and the reason joined by a full-width colon, and the shown message must hold the
                // reason in full-width brackets.
                const std::string code = "I/O エラー (" + std::to_string(c.code) + ")";
                const std::string shown = error.what();
                const bool reasonRight =
                    !c.reason ||
                    (error.reason() == c.reason && error.detail() == code + "：" + c.reason &&
                     shown.find(std::string("（") + c.reason + "）") != npos);
                // The screen names the file, says what to do and ends with the code.
                const bool screenRight = shown.find(target) != npos &&
                                         shown.find("名前をつけて保存") != npos &&
                                         shown.ends_with("\r\n" + code);
                // Exit codes: 0 everything fits, 10 the limit could not be set, 11 the FileError's
                // content is wrong, 12 the save did not fail.
                return error.code() == c.code && screenRight && error.path() == target &&
                               reasonRight
                           ? 0
                           : 11;
            }
            return 12;
        });
        ::chmod(folder.path().c_str(), 0700);
        if (status == cannotDropRights) {
            // Reported per case and the loop goes on, since GTEST_SKIP would end the whole test.
            std::cerr << c.name << ": skipped, cannot switch to an ordinary user here\n";
            continue;
        }
        EXPECT_EQ(0, status) << "the save must fail with I/O error " << c.code;
        EXPECT_EQ(before, filesUnder(folder.path())) << "no file changed, no temporary file left";
    }
}

TEST_F(SaveSafety, SuccessiveSavesKeepThreeGenerations) {
    // Each save shifts the target to bk1, bk1 to bk2 and bk2 to bk3, so after four saves the names
    // sit as fourth, third, second, first and the fixture's files are gone.
    for (const char* user : {"first", "second", "third", "fourth"}) {
        Catalogue catalogue;
        catalogue.userName = user;
        saveCatalogue(programFile(".vrd"), catalogue);
    }
    const std::pair<const char*, const char*> expected[] = {
        {".vrd", "fourth"}, {".bk1", "third"}, {".bk2", "second"}, {".bk3", "first"}};
    for (const auto& [extension, user] : expected) {
        Catalogue loaded;
        loadCatalogue(programFile(extension), loaded);
        EXPECT_EQ(user, loaded.userName) << extension;
    }
    // Only the target and three backups remain: the oldest generation is dropped and no temporary
    // stays.
    EXPECT_EQ(4u, filesUnder(folder.path()).size()) << "no temporary file left";
}

// A new file is readable by its owner alone whatever the umask, a replaced one
// keeps its own mode; either way its owner may read and write it, so that the
// next start can read it.
TEST_F(SaveSafety, SavedFilesAreReadableAndWritableByTheirOwner) {
    struct PermissionCase {
        std::optional<mode_t> before; // nothing: a new file
        mode_t umask;
        mode_t after;
    };
    // Worked examples: a new file is 0600 under any umask; an existing 0640 or 0705 keeps its
    // mode; 0000 becomes 0600 and 0444 becomes 0644, so the owner's read and write bits are added
    // to a kept mode.
    const PermissionCase cases[] = {
        {std::nullopt, 022, 0600}, {std::nullopt, 0277, 0600}, {0640, 022, 0640},
        {0000, 022, 0600},         {0444, 022, 0644},          {0705, 077, 0705},
    };
    for (const PermissionCase& c : cases) {
        // 01000 in the trace means no earlier file.
        SCOPED_TRACE(testing::Message() << std::oct << c.before.value_or(01000) << " " << c.umask);
        const std::string target = folder.file("clothes.vrd");
        std::filesystem::remove(target);
        if (c.before) {
            writeFileBytes(target, "old");
            ::chmod(target.c_str(), *c.before);
        }
        // The umask applies to the whole process, so it is restored right after the save.
        const mode_t oldMask = ::umask(c.umask);
        saveCatalogue(target, Catalogue());
        ::umask(oldMask);

        struct stat saved {};
        ASSERT_EQ(0, ::stat(target.c_str(), &saved));
        EXPECT_EQ(c.after, saved.st_mode & 07777);
    }
}

// Another account could open a temporary made with the usual permissions in
// the moment before it is narrowed; it is never made so.
TEST_F(SaveSafety, TheTemporaryIsTheOwnersAloneFromItsCreation) {
    const std::string target = folder.file("clothes.vrd");
    writeFileBytes(target, "old");
    ::chmod(target.c_str(), 0644);
    // Under umask 0 whatever mode the temporary is created with shows unchanged, so 0600 shows it
    // was made owner-only from the start.
    const mode_t oldMask = ::umask(0);
    // Finds the temporary by its name beside the target; 01000 means none was found and fails the
    // comparison.
    const auto temporaryMode = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with(".clothes.vrd.saving-")) {
                struct stat status {};
                ::stat(entry.path().c_str(), &status);
                return status.st_mode & 07777;
            }
        return mode_t(01000);
    };
    {
        // Order: the constructor creates the temporary, append and finish fill it, replaceTarget
        // moves it over the target; the scope ends before the umask is restored.
        PendingFile file(target);
        EXPECT_EQ(0600u, temporaryMode()) << "as created";
        file.append("new");
        file.finish();
        EXPECT_EQ(0600u, temporaryMode()) << "once written";
        file.replaceTarget();
    }
    ::umask(oldMask);
    struct stat saved {};
    ASSERT_EQ(0, ::stat(target.c_str(), &saved));
    // The final file takes the target's former 0644, not the temporary's 0600.
    EXPECT_EQ(0644u, saved.st_mode & 07777) << "the target's own mode once in place";
    EXPECT_EQ("new", readFileBytes(target));
}

// A second account that lists and opens every file of a folder it may enter
// while saves run there finds nothing it can read: not the catalogue, not a
// backup, not a temporary in the moment after its creation.
TEST_F(SaveSafety, AnotherAccountReadsNothingDuringSaves) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can act as a second account";
    ::chmod(folder.path().c_str(), 0755);
    for (const char* extension : {".vrd", ".bk1", ".bk2", ".bk3"})
        ::chmod(programFile(extension).c_str(), 0600);
    // The reader loops until this file exists, so creating it after the saves ends the child.
    const std::string stop = folder.file("stop");
    int answer[2];
    ASSERT_EQ(0, ::pipe(answer));
    const pid_t reader = ::fork();
    ASSERT_NE(-1, reader);
    // The child opens every entry with O_NONBLOCK and keeps the name of any it could open other
    // than the stop file; the set holds each name once across passes.
    if (reader == 0) {
        ::close(answer[0]);
        if (!becomeOrdinaryUser())
            ::_exit(cannotDropRights);
        std::set<std::string> opened;
        while (::access(stop.c_str(), F_OK) != 0) {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error)) {
                const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK);
                if (fd >= 0 && entry.path() != stop)
                    opened.insert(entry.path().filename().string());
                if (fd >= 0)
                    ::close(fd);
            }
        }
        std::string read;
        for (const std::string& name : opened)
            read += name + "\n";
        // The names go back through the pipe, and the child exits 0 only if all of them were
        // written.
        const ssize_t written = ::write(answer[1], read.data(), read.size());
        ::_exit(written == static_cast<ssize_t>(read.size()) ? 0 : 1);
    }
    ::close(answer[1]);
    const Catalogue big = bigCatalogue();
    // Forty saves of the large catalogue give the reader many chances to meet a temporary or a
    // freshly rotated backup.
    for (int save = 0; save < 40; ++save)
        saveCatalogue(programFile(".vrd"), big);
    writeFileBytes(stop, "");
    std::string read;
    char buffer[4096];
    // Reads until the child's end closes; the parent closed its own write end earlier, without
    // which read would never return 0.
    for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;)
        read.append(buffer, static_cast<std::size_t>(got));
    ::close(answer[0]);
    int status = 0;
    ::waitpid(reader, &status, 0);
    ::chmod(folder.path().c_str(), 0700);
    if (WIFEXITED(status) && WEXITSTATUS(status) == cannotDropRights)
        GTEST_SKIP() << "cannot switch to an ordinary user here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Any name here is a file the second account could open.
    EXPECT_EQ("", read) << "files the second account could open";
}

TEST_F(SaveSafety, AFileThatCannotBeOpenedRaisesCannotOpen) {
    // A missing file and a folder in the file's place both give code 103, each with its own
    // reason.
    const std::pair<std::string, const char*> cases[] = {
        {folder.file("missing.vrd"), "ファイルまたはフォルダーがありません"},
        {folder.path(), "ファイルではなくフォルダーです"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        Catalogue catalogue;
        try {
            loadCatalogue(path, catalogue);
            ADD_FAILURE() << "the load did not fail";
        } catch (const FileError& error) {
            EXPECT_EQ(103, error.code());
            EXPECT_TRUE(std::string(error.what()).ends_with("\r\nI/O エラー (103)"));
            EXPECT_EQ(path, error.path());
            EXPECT_EQ(reason, error.reason());
        }
        // A failed load leaves the catalogue without cards.
        EXPECT_EQ(0, catalogue.cardList.count());
    }
}

// Root may write anything, so the child drops to an ordinary user, for whom a
// read-only file refuses any open that asks for write access.
TEST_F(SaveSafety, AReadOnlyFileLoadsWithReadAccessOnly) {
    const std::string readOnly = folder.file("read-only.vrd");
    const std::string unreadable = folder.file("unreadable.vrd");
    saveCatalogue(readOnly, Catalogue());
    saveCatalogue(unreadable, Catalogue());
    ::chmod(readOnly.c_str(), 0444);
    ::chmod(unreadable.c_str(), 0200);
    ::chmod(folder.path().c_str(), 0755);

    const int status = inChild([&] {
        if (!becomeOrdinaryUser())
            return cannotDropRights;
        if (::access(readOnly.c_str(), W_OK) == 0)
            return 10; // the file would not show a write-access open
        Catalogue catalogue;
        // A 0444 file loads with outcome Read only if the load never asks for write access.
        if (loadCatalogue(readOnly, catalogue).outcome != LoadOutcome::Read)
            return 11;
        // The unreadable file must raise code 103 with the access-denied reason; 13 means it
        // loaded.
        try {
            loadCatalogue(unreadable, catalogue);
        } catch (const FileError& error) {
            return error.code() == 103 && error.reason() == "アクセスが許可されていません" ? 0 : 12;
        }
        return 13;
    });
    if (status == cannotDropRights)
        GTEST_SKIP() << "cannot switch to an ordinary user here";
    EXPECT_EQ(0, status);
}
} // namespace
