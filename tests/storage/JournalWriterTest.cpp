/*
 * Tests JournalWriter, which writes a journal on a thread of its own. append queues an entry and
 * returns; flush waits until the queue is written and says whether that worked; failure() holds
 * the error text or stays empty. restart and restartFromFile end the current journal after what
 * was queued before them and begin one for a new header. finish removes the journal, and later
 * appends write nothing until the next restart. A hook given to the constructor runs on each
 * writing round, which lets a test hold the writer; readJournal and the encoders check what
 * reached the disk.
 */
#include "storage/JournalWriter.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Two different data files, so a journal of one is foreign to a reader holding the other.
const JournalHeader savedFile = journalHeaderOf("the catalogue as saved");
const JournalHeader savedAgain = journalHeaderOf("the catalogue as saved again");

// One entry of each type, with an empty payload, a 1 MiB payload and one starting with a zero
// byte.
const std::vector<JournalEntry> entriesOfEveryType = {
    {JournalEntryType::origin, "the catalogue as read"},
    {JournalEntryType::perform, "add a card"},
    {JournalEntryType::perform, ""},
    {JournalEntryType::undo, std::string(1 << 20, '\x83')},
    {JournalEntryType::redo, std::string("\0\x01\x02", 3)},
};

void appendAll(JournalWriter& writer, const std::vector<JournalEntry>& entries) {
    for (const JournalEntry& entry : entries)
        writer.append(entry.type, entry.payload);
}

std::string journalOf(const JournalHeader& header, const std::vector<JournalEntry>& entries) {
    std::string bytes = journalHeaderBytes(header);
    for (const JournalEntry& entry : entries)
        bytes += journalRecordBytes(entry);
    return bytes;
}

class JournalWriting : public testing::Test {
protected:
    TempFolder folder;
    const std::string journal = folder.file("Vrdel010.journal");

    JournalRead journalRead(const JournalHeader& header = savedFile) const {
        return readJournal(journal, header);
    }
};
} // namespace

TEST_F(JournalWriting, EntriesOfEveryKindReadBackExactlyFromAFileForItsOwnerAlone) {
    // With no umask, any mode the writer asked for would show through whole, so the check sees the
    // writer's own choice rather than bits the umask cleared.
    const mode_t umaskBefore = ::umask(0);
    {
        JournalWriter writer(journal, savedFile);
        appendAll(writer, entriesOfEveryType);
        EXPECT_TRUE(writer.flush());
        EXPECT_EQ("", writer.failure());
    }
    ::umask(umaskBefore);
    const JournalRead read = journalRead();
    EXPECT_EQ(JournalState::continues, read.state);
    EXPECT_EQ(entriesOfEveryType, read.entries);
    EXPECT_FALSE(read.tornTailDropped);
    EXPECT_EQ(journalOf(savedFile, entriesOfEveryType), readFileBytes(journal))
        << "the writer lays records out as the encoder does";
    struct stat status {};
    ASSERT_EQ(0, ::stat(journal.c_str(), &status));
    EXPECT_EQ(0600u, status.st_mode & 07777);
}

TEST_F(JournalWriting, WhatIsQueuedReachesTheFileBeforeTheWriterEnds) {
    {
        JournalWriter writer(journal, savedFile);
        // No flush here: the destructor must write what was queued.
        appendAll(writer, entriesOfEveryType);
    }
    EXPECT_EQ(entriesOfEveryType, journalRead().entries);
}

TEST_F(JournalWriting, ANewJournalReplacesAnOldOneOnlyWhenItsHeaderIsOnDisk) {
    // A journal of another data file, with entries, at the same path; afterwards the file holds
    // only the new header.
    writeFileBytes(journal, journalOf(savedAgain, entriesOfEveryType));
    JournalWriter writer(journal, savedFile);
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(journalHeaderBytes(savedFile), readFileBytes(journal));
    EXPECT_EQ(
        (std::map<std::string, std::string>{{"Vrdel010.journal", journalHeaderBytes(savedFile)}}),
        filesUnder(folder.path()))
        << "no temporary left beside it";
}

// Appends made while the disk is slow wait in the queue; when the thread comes
// back it writes them all and syncs once.
TEST_F(JournalWriting, AppendsReturnWhileTheWriterIsHeldAndGoOutInOneRound) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> rounds = 0;
    // The hook counts the rounds and blocks until release is set, so nothing reaches the disk
    // until then.
    JournalWriter writer(journal, savedFile, [&] {
        ++rounds;
        released.wait();
    });
    std::vector<JournalEntry> entries;
    for (int i = 0; i < 100; ++i)
        entries.push_back({JournalEntryType::perform, "command " + std::to_string(i)});
    appendAll(writer, entries);
    // Even the header waits, since the first round is held too.
    EXPECT_FALSE(std::filesystem::exists(journal)) << "nothing written while the thread is held";
    release.set_value();
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(entries, journalRead().entries);
    // Three leaves room for one round more than the two named.
    EXPECT_LE(rounds.load(), 3) << "the header's round, then one for all the entries";
}

TEST_F(JournalWriting, ARestartWritesTheOldEntriesToTheOldJournalAndStartsANewOne) {
    JournalWriter writer(journal, savedFile);
    appendAll(writer, {entriesOfEveryType[0], entriesOfEveryType[1]});
    ASSERT_TRUE(writer.flush());
    // Opened before the restart, this descriptor still reads the old journal after a new file
    // takes its path.
    const UniqueFd oldJournal(::open(journal.c_str(), O_RDONLY | O_CLOEXEC));
    writer.append(JournalEntryType::perform, "before the save ended");
    // The entry appended before the restart belongs to the old journal; the one after it goes to
    // the new.
    writer.restart(savedAgain);
    writer.append(JournalEntryType::perform, "after the save");
    ASSERT_TRUE(writer.flush());

    std::string oldBytes(1 << 10, '\0');
    // Reads up to 1 KiB from offset 0 and keeps only as many bytes as were read.
    oldBytes.resize(
        static_cast<std::size_t>(::pread(oldJournal.get(), oldBytes.data(), oldBytes.size(), 0)));
    EXPECT_EQ(journalOf(savedFile, {entriesOfEveryType[0],
                                    entriesOfEveryType[1],
                                    {JournalEntryType::perform, "before the save ended"}}),
              oldBytes);
    EXPECT_EQ(journalOf(savedAgain, {{JournalEntryType::perform, "after the save"}}),
              readFileBytes(journal));
    EXPECT_EQ(JournalState::foreign, journalRead(savedFile).state)
        << "the data file as it was before the save";
}

TEST_F(JournalWriting, ARestartFromTheDataFileTakesItsHeaderFromTheFileOnDisk) {
    const std::string dataFile = folder.file("Vrdel010.vrd");
    writeFileBytes(dataFile, "the catalogue as the save wrote it");
    JournalWriter writer(journal, savedFile);
    writer.append(JournalEntryType::perform, "before");
    // The new header comes from the data file's bytes on disk, and "before" stays in the old
    // journal.
    writer.restartFromFile(dataFile);
    writer.append(JournalEntryType::perform, "after");
    ASSERT_TRUE(writer.flush());
    const JournalRead read = journalRead(journalHeaderOf("the catalogue as the save wrote it"));
    EXPECT_EQ(JournalState::continues, read.state);
    EXPECT_EQ((std::vector<JournalEntry>{{JournalEntryType::perform, "after"}}), read.entries);
}

TEST_F(JournalWriting, AJournalStartedFromTheDataFileTakesItsHeaderFromTheFileOnDisk) {
    const std::string dataFile = folder.file("Vrdel010.vrd");
    writeFileBytes(dataFile, "the catalogue as read at start-up");
    // Given a path instead of a header, the constructor takes the header from that data file.
    JournalWriter writer(journal, dataFile);
    writer.append(JournalEntryType::perform, "a change");
    ASSERT_TRUE(writer.flush());
    const JournalRead read = journalRead(journalHeaderOf("the catalogue as read at start-up"));
    EXPECT_EQ(JournalState::continues, read.state);
    EXPECT_EQ((std::vector<JournalEntry>{{JournalEntryType::perform, "a change"}}), read.entries);
}

TEST_F(JournalWriting, ADataFileThatCannotBeReadStopsTheJournalUntilTheNextRestart) {
    JournalWriter writer(journal, savedFile);
    // A folder cannot be read as the data file, so the journal stops.
    writer.restartFromFile(folder.path());
    writer.append(JournalEntryType::perform, "after a save whose file cannot be read");
    EXPECT_FALSE(writer.flush());
    EXPECT_NE("", writer.failure());
    // The journal of savedFile still holds its header and no entries.
    EXPECT_TRUE(journalRead().entries.empty()) << "nothing goes on in the journal of the old file";

    // A restart with a header clears the failure and begins a journal again.
    writer.restart(savedAgain);
    writer.append(JournalEntryType::perform, "after the next save");
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ("", writer.failure());
    EXPECT_EQ((std::vector<JournalEntry>{{JournalEntryType::perform, "after the next save"}}),
              journalRead(savedAgain).entries);
}

TEST_F(JournalWriting, AJournalThatCannotBeMadeIsTriedAgainWithEveryEntryKept) {
    const std::string missingFolder = folder.file("not yet");
    const std::string inMissingFolder = missingFolder + "/Vrdel010.journal";
    JournalWriter writer(inMissingFolder, savedFile);
    appendAll(writer, entriesOfEveryType);
    EXPECT_FALSE(writer.flush());
    EXPECT_NE(std::string::npos, writer.failure().find(inMissingFolder)) << writer.failure();

    std::filesystem::create_directory(missingFolder);
    // The retry writes the header and all five entries, in their order.
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ("", writer.failure());
    EXPECT_EQ(entriesOfEveryType, readJournal(inMissingFolder, savedFile).entries);
}

// A write that fails part way leaves no part of a record behind, and the
// entries after it wait for it: a later command is never journaled without
// the ones before it.
TEST_F(JournalWriting, AWriteThatFailsIsDoneAgainInOrderOnceTheDiskTakesIt) {
    // Failure steps start at 10 so that they stay apart from 9, returned when the limit cannot be
    // set.
    enum Step {
        passed,
        firstFlushFailed = 10,
        failureNotSaid,
        fullWriteSucceeded,
        stillFailing,
        notRecovered,
        wrongEntries
    };
    const int status = inChild([&]() -> int {
        // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending
        // the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit small = before;
        // 64 KiB holds the header and the small entry but not the 100 KiB one.
        small.rlim_cur = 64 << 10;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
            return 9;
        const std::vector<JournalEntry> entries = {
            {JournalEntryType::perform, "small"},
            {JournalEntryType::perform, std::string(100 << 10, 'L')},
            {JournalEntryType::undo, "after the large one"},
        };
        JournalWriter writer(journal, savedFile);
        writer.append(entries[0].type, entries[0].payload);
        if (!writer.flush())
            return firstFlushFailed;
        writer.append(entries[1].type, entries[1].payload);
        if (writer.flush())
            return fullWriteSucceeded;
        if (writer.failure().empty())
            return failureNotSaid;
        writer.append(entries[2].type, entries[2].payload);
        // The third entry waits behind the failed one, so the journal still holds only the small
        // entry.
        if (writer.flush() || readJournal(journal, savedFile).entries.size() != 1)
            return stillFailing;
        ::setrlimit(RLIMIT_FSIZE, &before);
        if (!writer.flush() || !writer.failure().empty())
            return notRecovered;
        return readJournal(journal, savedFile).entries == entries ? passed : wrongEntries;
    });
    EXPECT_EQ(passed, status);
}

TEST_F(JournalWriting, FinishingRemovesTheJournalAndDropsWhatComesAfter) {
    JournalWriter writer(journal, savedFile);
    appendAll(writer, entriesOfEveryType);
    ASSERT_TRUE(writer.flush());
    // Queued when finish comes; the journal file is gone afterwards all the same.
    writer.append(JournalEntryType::perform, "not written yet");
    writer.finish();
    EXPECT_FALSE(std::filesystem::exists(journal));
    // After finish an append writes nothing, yet flush reports success and failure stays empty.
    writer.append(JournalEntryType::perform, "after the close");
    EXPECT_TRUE(writer.flush());
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ("", writer.failure());

    // A restart opens a new journal holding only the entry appended after it.
    writer.restart(savedAgain);
    writer.append(JournalEntryType::perform, "a catalogue opened again");
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(1u, journalRead(savedAgain).entries.size());
}
