// Runs with the fault injector preloaded (faultinject/FaultInjector.cpp):
// system calls of the save fail as on a full disk, a failing device or a file
// system gone read-only, one step at a time.

#include "storage/CatalogueSave.h"
#include "storage/FileError.h"
#include "storage/JournalWriter.h"
#include "storage/ProgramPaths.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <sys/stat.h>
#include <vector>

namespace {

// Sets the injector's rules for as long as it lives; "E" in them stands for
// the error number.
class Faults {
public:
    Faults(const std::string& rules, int error) {
        const std::string spelt =
            std::regex_replace(rules, std::regex(":E(;|$)"), ":" + std::to_string(error) + "$1");
        ::setenv("VARDEL_FAULTS", spelt.c_str(), 1);
    }
    ~Faults() { ::unsetenv("VARDEL_FAULTS"); }
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;
};

const int errors[] = {ENOSPC, EIO, EDQUOT, EROFS};

class FaultInjection : public InTempProgramFolder {
protected:
    void SetUp() override {
        InTempProgramFolder::SetUp();
        writeFileBytes(folder.file("probe"), "");
        const Faults probe("rename:*/probe-target:E", EIO);
        if (std::rename(folder.file("probe").c_str(), folder.file("probe-target").c_str()) == 0)
            GTEST_SKIP() << "the fault injector is not preloaded";
        std::remove(folder.file("probe").c_str());
    }

    void writeGenerations() {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        writeFilesUnder(folder.path(), {{"Vrdel010.vrd", "old"},
                                        {"Vrdel010.bk1", "1"},
                                        {"Vrdel010.bk2", "2"},
                                        {"Vrdel010.bk3", "3"}});
    }

    std::map<std::string, std::string> filesNow() const {
        return withKeptNamesPlain(filesUnder(folder.path()));
    }
};

const std::string saved = "<the catalogue just saved>";

struct ShiftFault {
    const char* step;
    std::string rules;
    std::map<std::string, std::string> after;
};

// The save itself succeeds; whatever step of the shift fails, the catalogue
// as it was before the save stays in backup 1 or in a copy the save names.
TEST_F(FaultInjection, AFailedBackupShiftKeepsThePreviousCatalogue) {
    const ShiftFault cases[] = {
        {"backup 2 to backup 3",
         "rename:*/Vrdel010.bk3:E",
         {{"Vrdel010.vrd", saved},
          {"Vrdel010.bk1", "1"},
          {"Vrdel010.bk2", "2"},
          {"Vrdel010.bk3", "3"},
          {"Vrdel010.kept.vrd", "old"}}},
        {"backup 1 to backup 2",
         "rename:*/Vrdel010.bk2:E",
         {{"Vrdel010.vrd", saved},
          {"Vrdel010.bk1", "1"},
          {"Vrdel010.bk3", "2"},
          {"Vrdel010.kept.vrd", "old"}}},
        {"the new backup 1",
         "rename:*/Vrdel010.bk1:E",
         {{"Vrdel010.vrd", saved},
          {"Vrdel010.bk2", "1"},
          {"Vrdel010.bk3", "2"},
          {"Vrdel010.kept.vrd", "old"}}},
        {"the new backup 1 and the kept copy's own name",
         "rename:*/Vrdel010.bk1:E;renameat2:*/Vrdel010.kept-*:E",
         {{"Vrdel010.vrd", saved},
          {"Vrdel010.bk2", "1"},
          {"Vrdel010.bk3", "2"},
          {".Vrdel010.bk1.saving", "old"}}},
    };
    const Catalogue catalogue;
    for (const ShiftFault& c : cases)
        for (const int error : errors) {
            SCOPED_TRACE(testing::Message() << c.step << ", errno " << error);
            writeGenerations();
            SaveReport report;
            {
                const Faults faults(c.rules, error);
                report = saveCatalogue(programFile(".vrd"), catalogue);
            }
            auto after = filesNow();
            EXPECT_EQ(catalogueBytes(catalogue), after["Vrdel010.vrd"]);
            after["Vrdel010.vrd"] = saved;
            EXPECT_EQ(c.after, after);
            ASSERT_EQ(1u, report.keptCopies.size()) << "the save names the kept copy";
            EXPECT_EQ("old", readFileBytes(report.keptCopies.front()));
            EXPECT_EQ(programFolder(), report.keptCopies.front().substr(0, programFolder().size()));
        }
}

// A copy left under its temporary name is never taken for debris: the next
// save, with nothing failing, gives it a name the user sees and says so.
TEST_F(FaultInjection, ACopyLeftUnderItsTemporaryNameSurvivesTheNextSave) {
    writeGenerations();
    const Catalogue catalogue;
    {
        const Faults faults("rename:*/Vrdel010.bk1:E;renameat2:*/Vrdel010.kept-*:E", EIO);
        saveCatalogue(programFile(".vrd"), catalogue);
    }
    const SaveReport next = saveCatalogue(programFile(".vrd"), catalogue);

    ASSERT_EQ(1u, next.keptCopies.size());
    EXPECT_EQ("old", readFileBytes(next.keptCopies.front()));
    const auto after = filesNow();
    EXPECT_EQ(0u, after.count(".Vrdel010.bk1.saving"));
    EXPECT_EQ("old", after.at("Vrdel010.kept.vrd"));
    EXPECT_EQ(catalogueBytes(catalogue), after.at("Vrdel010.bk1"));
}

// When the old content cannot be linked, it is copied; a save whose old
// content can be kept neither way fails like any other.
TEST_F(FaultInjection, NoLinkMeansACopy) {
    for (const int error : errors) {
        SCOPED_TRACE(error);
        writeGenerations();
        const Catalogue catalogue;
        SaveReport report;
        {
            const Faults faults("link:*:E", error);
            report = saveCatalogue(programFile(".vrd"), catalogue);
        }
        EXPECT_TRUE(report.keptCopies.empty());
        auto after = filesNow();
        after["Vrdel010.vrd"] = saved;
        EXPECT_EQ((std::map<std::string, std::string>{{"Vrdel010.vrd", saved},
                                                      {"Vrdel010.bk1", "old"},
                                                      {"Vrdel010.bk2", "1"},
                                                      {"Vrdel010.bk3", "2"}}),
                  after);
    }
}

struct OwnFileFault {
    const char* step;
    std::string rules;
    int code;
};

// A fault on the save's own files fails the save and changes no file at all.
TEST_F(FaultInjection, AFaultOnTheSavesOwnFilesChangesNoFile) {
    const OwnFileFault cases[] = {
        {"writing the new content", "write:*/.Vrdel010.vrd.saving-*:E", ioErrorWriteFailed},
        {"flushing the new content", "fsync:*/.Vrdel010.vrd.saving-*:E", ioErrorWriteFailed},
        {"giving the new content its mode", "fchmod:*/.Vrdel010.vrd.saving-*:E",
         ioErrorWriteFailed},
        {"renaming the new content over the file", "rename:*/Vrdel010.vrd:E", ioErrorCannotOpen},
        {"keeping the old content", "link:*:E;write:*/.Vrdel010.bk1.saving-*:E",
         ioErrorWriteFailed},
        {"flushing the old content's copy", "link:*:E;fsync:*/.Vrdel010.bk1.saving-*:E",
         ioErrorWriteFailed},
    };
    for (const OwnFileFault& c : cases)
        for (const int error : errors) {
            SCOPED_TRACE(testing::Message() << c.step << ", errno " << error);
            writeGenerations();
            const auto before = filesUnder(folder.path());
            try {
                const Faults faults(c.rules, error);
                saveCatalogue(programFile(".vrd"), Catalogue());
                ADD_FAILURE() << "the save did not fail";
            } catch (const FileError& failed) {
                EXPECT_EQ(c.code, failed.code());
                // The box says what the user can do, the code last.
                const std::string shown = failed.what();
                EXPECT_TRUE(shown.ends_with("I/O エラー (" + std::to_string(c.code) + ")"));
                const bool full = error == ENOSPC || error == EDQUOT;
                EXPECT_EQ(full, shown.find("ディスクの空きを増やす") != std::string::npos);
                EXPECT_NE(std::string::npos, shown.find("「名前をつけて保存」で別の場所に保存"));
            }
            EXPECT_EQ(before, filesUnder(folder.path())) << "no file changed, no temporary left";
        }
}

// The journal's writer: a write or a sync that fails leaves the entries in
// memory, and they reach the file whole and in order once the disk takes them.
TEST_F(FaultInjection, AJournalWriteThatFailsIsDoneAgainWithNoByteTwice) {
    const JournalHeader header = journalHeaderOf(saved);
    const std::vector<JournalEntry> entries = {{JournalEntryType::perform, "before the fault"},
                                               {JournalEntryType::perform, "during the fault"},
                                               {JournalEntryType::undo, "after it"}};
    for (const char* rules : {"pwrite:*/Vrdel010.journal:E", "fdatasync:*/Vrdel010.journal:E"})
        for (const int error : errors) {
            SCOPED_TRACE(testing::Message() << rules << ", errno " << error);
            JournalWriter writer(journalFilePath(), header);
            writer.append(entries[0].type, entries[0].payload);
            ASSERT_TRUE(writer.flush());
            {
                const Faults faults(rules, error);
                writer.append(entries[1].type, entries[1].payload);
                EXPECT_FALSE(writer.flush());
                EXPECT_TRUE(writer.failure().ends_with("I/O エラー (101)")) << writer.failure();
            }
            writer.append(entries[2].type, entries[2].payload);
            EXPECT_TRUE(writer.flush());
            EXPECT_EQ("", writer.failure());
            std::string expected = journalHeaderBytes(header);
            for (const JournalEntry& entry : entries)
                expected += journalRecordBytes(entry);
            EXPECT_EQ(expected, readFileBytes(journalFilePath()));
        }
}

// A new journal takes its name only once its header is on disk: until then
// the old one stays as it was, and no temporary is left beside it.
TEST_F(FaultInjection, ANewJournalThatCannotBeMadeLeavesTheOldOne) {
    const char* steps[] = {"write:*/.Vrdel010.journal.saving-*:E",
                           "fsync:*/.Vrdel010.journal.saving-*:E", "rename:*/Vrdel010.journal:E"};
    const std::string oldJournal = journalHeaderBytes(journalHeaderOf("an older file"));
    for (const char* rules : steps) {
        SCOPED_TRACE(rules);
        writeFileBytes(journalFilePath(), oldJournal);
        const auto before = filesUnder(folder.path());
        std::optional<JournalWriter> writer;
        {
            const Faults faults(rules, EIO);
            writer.emplace(journalFilePath(), journalHeaderOf(saved));
            writer->append(JournalEntryType::perform, "kept in memory");
            EXPECT_FALSE(writer->flush());
        }
        EXPECT_EQ(before, filesUnder(folder.path()));
        EXPECT_TRUE(writer->flush());
        EXPECT_EQ(1u, readJournal(journalFilePath(), journalHeaderOf(saved)).entries.size());
    }
}

} // namespace
