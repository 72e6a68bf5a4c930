#include "DamagedAside.h"
#include "CatalogueSave.h"
#include "ProgramPaths.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {
class DamagedAside : public InTempProgramFolder {
protected:
    void SetUp() override {
        InTempProgramFolder::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        writeFileBytes(programFile(".vrd"), damaged);
    }

    const std::string damaged = "a damaged catalogue";
    // 1 May 2024, 10:15:00 UTC
    const std::time_t now = 1714558500;
};

TEST_F(DamagedAside, TheOriginalIsCopiedToANameOfItsOwnAndNeverOverwritten) {
    writeFileBytes(programFile(".damaged-20240501-101500-2.vrd"), "an earlier aside");
    ::chmod(programFile(".vrd").c_str(), 0440);

    EXPECT_EQ(programFile(".damaged-20240501-101500.vrd"),
              keepDamagedAside(programFile(".vrd"), now));
    EXPECT_EQ(programFile(".damaged-20240501-101500-3.vrd"),
              keepDamagedAside(programFile(".vrd"), now))
        << "the same second again, with -2 taken";

    EXPECT_EQ((std::map<std::string, std::string>{
                  {"Vrdel010.vrd", damaged},
                  {"Vrdel010.damaged-20240501-101500.vrd", damaged},
                  {"Vrdel010.damaged-20240501-101500-2.vrd", "an earlier aside"},
                  {"Vrdel010.damaged-20240501-101500-3.vrd", damaged},
              }),
              filesUnder(folder.path()));
    struct stat aside {};
    ASSERT_EQ(0, ::stat(programFile(".damaged-20240501-101500.vrd").c_str(), &aside));
    EXPECT_EQ(0600u, aside.st_mode & 07777) << "a file of ours, readable by its owner alone";
}

TEST_F(DamagedAside, TheCopySurvivesEverySaveAfterIt) {
    const std::string aside = keepDamagedAside(programFile(".vrd"), now);
    for (int save = 0; save < 5; ++save)
        saveCatalogue(programFile(".vrd"), Catalogue());
    EXPECT_EQ(damaged, readFileBytes(aside));
}

TEST_F(DamagedAside, NothingIsKeptOfWhatIsNoFile) {
    for (const std::string& path : {folder.file("missing.vrd"), folder.path()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ("", keepDamagedAside(path, now));
    }
    EXPECT_EQ(1u, filesUnder(folder.path()).size());
}
} // namespace
