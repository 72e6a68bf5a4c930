#include "CatalogueLoad.h"
#include "CatalogueSave.h"
#include "FileError.h"
#include "ListTool.h"
#include "ProgramPaths.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class SaveSafety : public InTempProgramFolder {
protected:
    void SetUp() override {
        InTempProgramFolder::SetUp();
        writeFilesUnder(folder.path(), {{"Vrdel010.vrd", "old target"},
                                        {"Vrdel010.bk1", "backup 1"},
                                        {"Vrdel010.bk2", "backup 2"},
                                        {"Vrdel010.bk3", "backup 3"}});
    }
};

// Runs a check in a child process and gives its exit status (-1 when it died).
int inChild(const std::function<int()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        int status = 20; // an unexpected exception
        try {
            status = check();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SaveSafety, AFullDiskLeavesTargetAndBackupsAsTheyWere) {
    const auto before = filesUnder(folder.path());
    Catalogue big;
    for (int i = 0; i < 50; ++i) {
        newCard(big.cardList);
        big.cardList.item(i)->Memo = std::string(4000, 'm');
    }
    const int status = inChild([&] {
        const rlimit small{8192, 8192};
        std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            return 10;
        try {
            saveCatalogue(programFile(".vrd"), big);
        } catch (const FileError& error) {
            return error.code() == 101 && std::string(error.what()) == "I/O エラー (101)" &&
                           error.reason() == "ファイルが大きすぎます"
                       ? 0
                       : 11;
        }
        return 12;
    });
    EXPECT_EQ(0, status) << "the save must fail with I/O error 101";
    EXPECT_EQ(before, filesUnder(folder.path())) << "no file changed, no temporary file left";
}

TEST_F(SaveSafety, AFolderThatCannotTakeTheFileRaisesCannotCreateWithItsReason) {
    writeFileBytes(folder.file("plain file"), "");
    const auto before = filesUnder(folder.path());
    const std::pair<std::string, const char*> cases[] = {
        {folder.file("missing/clothes.vrd"), "ファイルまたはフォルダーがありません"},
        {folder.file("plain file/clothes.vrd"), "ファイルまたはフォルダーがありません"},
    };
    for (const auto& [target, reason] : cases) {
        SCOPED_TRACE(target);
        try {
            saveCatalogue(target, Catalogue());
            ADD_FAILURE() << "the save did not fail";
        } catch (const FileError& error) {
            EXPECT_EQ(103, error.code());
            EXPECT_STREQ("I/O エラー (103)", error.what());
            EXPECT_EQ(target, error.path());
            EXPECT_EQ(reason, error.reason());
            EXPECT_EQ(std::string("I/O エラー (103)：") + reason, error.detail());
        }
        EXPECT_EQ(before, filesUnder(folder.path())) << "the backups did not shift";
    }
}

TEST_F(SaveSafety, SuccessiveSavesKeepThreeGenerations) {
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
    EXPECT_EQ(4u, filesUnder(folder.path()).size()) << "no temporary file left";
}

TEST_F(SaveSafety, SavedFilesGetUsualPermissions) {
    const mode_t oldMask = ::umask(022);
    saveCatalogue(folder.file("new.vrd"), Catalogue());
    ::chmod(programFile(".vrd").c_str(), 0640);
    saveCatalogue(programFile(".vrd"), Catalogue());
    ::umask(oldMask);

    struct stat created {
    }, replaced{};
    ASSERT_EQ(0, ::stat(folder.file("new.vrd").c_str(), &created));
    ASSERT_EQ(0, ::stat(programFile(".vrd").c_str(), &replaced));
    EXPECT_EQ(0644u, created.st_mode & 07777) << "a new file: 0666 less the umask";
    EXPECT_EQ(0640u, replaced.st_mode & 07777) << "a replaced file keeps its mode";
}

TEST_F(SaveSafety, AFileThatCannotBeOpenedRaisesCannotOpen) {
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
            EXPECT_STREQ("I/O エラー (103)", error.what());
            EXPECT_EQ(path, error.path());
            EXPECT_EQ(reason, error.reason());
        }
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
        const gid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
            setresuid(nobody, nobody, nobody) != 0)
            return 77;
        if (::access(readOnly.c_str(), W_OK) == 0)
            return 10; // the file would not show a write-access open
        Catalogue catalogue;
        if (loadCatalogue(readOnly, catalogue).outcome != LoadOutcome::Read)
            return 11;
        try {
            loadCatalogue(unreadable, catalogue);
        } catch (const FileError& error) {
            return error.code() == 103 && error.reason() == "アクセスが許可されていません" ? 0 : 12;
        }
        return 13;
    });
    if (status == 77)
        GTEST_SKIP() << "cannot switch to an ordinary user here";
    EXPECT_EQ(0, status);
}
} // namespace
