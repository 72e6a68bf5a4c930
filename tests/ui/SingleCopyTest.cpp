/*
 * Checks that one copy of the program runs per program folder, guarded by a lock at
 * programFile(".lock"). A second start meets a lock this process holds, returns 1 with one error
 * message, and leaves the folder listing and data file bytes as they were. Other tests claim
 * through ProgramLock directly: its release at destruction, taking over a crashed copy's lock, and
 * a table of entries planted at the lock's name. Snapshots of the folder show that a claim not
 * taken left everything as it was. A last test starts the program where no lock can be made.
 */
#include "tests/ui/WindowFixture.h"

#include "storage/PosixFile.h"
#include "storage/ProgramPaths.h"
#include "tests/support/WithoutFileRights.h"
#include "ui/app/ProgramLock.h"
#include "ui/app/ProgramRun.h"
#include "ui/datafiles/CatalogueLock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// One copy of the program per program folder: a second start says so and
// ends without touching a file; the lock of a crashed copy is taken over.
namespace {

using SingleCopy = WindowFixture;

QString lockPath() {
    return QString::fromStdString(programFile(".lock"));
}

// Lists hidden entries too, so the dot-named lock itself shows up, and leaves out . and .., so two
// listings can be compared whole.
QStringList folderListing(const std::string& folder) {
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The number of a process that has ended.
qint64 endedProcess() {
    // Starts the true command and waits for it to end, so the number returned belongs to a process
    // that has already finished.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 number = process.processId();
    process.waitForFinished();
    return number;
}

TEST_F(SingleCopy, ASecondStartSaysAnotherCopyRunsAndTouchesNoFile) {
    writeDefaultFile(threeCards());
    // The lock held here by this process is what the second start meets, so the holder it names is
    // this test's own process number.
    QLockFile first(lockPath());
    ASSERT_TRUE(first.tryLock(0));
    const QStringList before = folderListing(folder());
    const std::string data = fileBytes(dataFilePath());

    EXPECT_EQ(runVardel(*qobject_cast<QApplication*>(QCoreApplication::instance())), 1);

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("別のヴァルデル")));
    EXPECT_TRUE(messages[0].text.contains(QString::number(::getpid())));
    EXPECT_EQ(folderListing(folder()), before);
    EXPECT_EQ(fileBytes(dataFilePath()), data);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TForm1*>(widget), nullptr);
}

// Both claims come from this process, so the second sees the lock as held elsewhere with this
// process as holder; once running is destroyed at the end of the scope, a fresh claim takes the
// lock again.
TEST_F(SingleCopy, TheLockIsHeldUntilTheProgramEnds) {
    {
        ProgramLock running;
        ASSERT_EQ(running.claim().outcome, LockClaim::Taken);
        ProgramLock second;
        const LockClaim claim = second.claim();
        EXPECT_EQ(claim.outcome, LockClaim::HeldElsewhere);
        EXPECT_EQ(claim.holder, ::getpid());
    }
    ProgramLock afterTheEnd;
    EXPECT_EQ(afterTheEnd.claim().outcome, LockClaim::Taken);
}

// A real lock is taken first only to get the content QLockFile writes; its first line, the process
// number, is then swapped for that of an ended process and the file written back.
TEST_F(SingleCopy, TheLockOfACrashedCopyIsTakenOver) {
    QByteArray content;
    {
        QLockFile mine(lockPath());
        ASSERT_TRUE(mine.tryLock(0));
        QFile file(lockPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // When mine is destroyed at the scope's end, QLockFile unlocks and removes the file, so it
        // is written afresh below.
        content = file.readAll();
    }
    // The same lock as left by a copy whose process has gone.
    const qsizetype endOfProcess = content.indexOf('\n');
    content.replace(0, endOfProcess, QByteArray::number(endedProcess()));
    QFile crashed(lockPath());
    ASSERT_TRUE(crashed.open(QIODevice::WriteOnly));
    crashed.write(content);
    crashed.close();

    ProgramLock restarted;
    EXPECT_EQ(restarted.claim().outcome, LockClaim::Taken);
    EXPECT_TRUE(restarted.held());
}

// Whatever lies at the lock's name, the program starts: a lock that no running
// copy can own is taken over, a lock a running copy holds keeps the second
// copy out, and anything that is not ours to remove or a folder where no lock
// can be made is named, with the program running unguarded.
enum class AtLockName {
    EmptyFile,
    Garbage,
    EndedProcess,
    OtherProgramsProcess,
    EmptyFolder,
    FolderWithAFile,
    Fifo,
    TooLargeForALock,
    RunningCopy,
    HeldWhileBeingWritten,
    UnwritableFolder,
};

// One row of the table: what to put at the lock's name, the claim's expected outcome, and for
// NotTaken a fragment expected in claim.why; the other rows leave why empty.
struct HostileLock {
    const char* name;
    AtLockName what;
    LockClaim::Outcome outcome;
    const char* why; // NotTaken: part of the reason
};

void writeLockFile(const std::string& path, const QByteArray& content) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class HostileLocks : public WindowFixture, public testing::WithParamInterface<HostileLock> {
protected:
    // The UnwritableFolder case takes the owner's write right away from the folder; it is given
    // back before the base teardown runs.
    void TearDown() override {
        ::chmod(folder().c_str(), 0700);
        WindowFixture::TearDown();
    }

    // Each case builds one kind of entry at the lock's path and returns; an ASSERT failing inside
    // leaves make early and fails the test.
    void make(AtLockName what) {
        const std::string path = programFile(".lock");
        switch (what) {
        case AtLockName::EmptyFile:
            return writeLockFile(path, {});
        case AtLockName::Garbage:
            return writeLockFile(path, "\x89PNG\r\n\x1a\n garbage, not a process");
        case AtLockName::EndedProcess:
            return writeLockFile(path, QByteArray::number(endedProcess()) + "\nvardel\n\n");
        case AtLockName::OtherProgramsProcess:
            // The number of a running process that is not this program.
            return writeLockFile(path, "1\nvardel\n\n");
        case AtLockName::EmptyFolder:
            fs::create_directory(path);
            return;
        case AtLockName::FolderWithAFile:
            fs::create_directory(path);
            return writeLockFile(path + "/keep me", "someone's file");
        case AtLockName::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            return;
        case AtLockName::TooLargeForALock:
            return writeLockFile(path, QByteArray(100000, 'x'));
        case AtLockName::RunningCopy:
            runningCopy_ = std::make_unique<QLockFile>(QString::fromStdString(path));
            ASSERT_TRUE(runningCopy_->tryLock(0));
            return;
        case AtLockName::HeldWhileBeingWritten:
            writeLockFile(path, {});
            // held_ keeps this descriptor open until the fixture is destroyed, so the exclusive
            // flock lasts through the claim.
            held_ = UniqueFd(::open(path.c_str(), O_RDONLY));
            ASSERT_EQ(::flock(held_.get(), LOCK_EX | LOCK_NB), 0);
            return;
        case AtLockName::UnwritableFolder:
            ::chmod(folder().c_str(), 0500);
            return;
        }
    }

    // What lies in the program folder, with the content of each file.
    std::map<QString, QByteArray> snapshot() const {
        std::map<QString, QByteArray> found;
        QDir dir(QString::fromStdString(folder()));
        for (const QFileInfo& entry :
             dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // Only regular files are opened and read; folders, the FIFO and any file that will not
            // open are recorded as (folder), so the map still shows that they are there.
            QFile file(entry.filePath());
            found[entry.fileName()] =
                entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : "(folder)";
        }
        return found;
    }

    std::unique_ptr<QLockFile> runningCopy_;
    UniqueFd held_;
};

TEST_P(HostileLocks, AreTakenOverOrNamed) {
    const HostileLock& lock = GetParam();
    make(lock.what);
    // Taken before the claim, so a claim that is not Taken can be shown to have left every entry
    // and its content as it was.
    const auto before = snapshot();
    const WithoutFileRights asAnyUser;
    ProgramLock claimed;
    const LockClaim claim = claimed.claim();

    EXPECT_EQ(claim.outcome, lock.outcome);
    EXPECT_EQ(claimed.held(), lock.outcome == LockClaim::Taken);
    if (lock.outcome == LockClaim::Taken) {
        qint64 owner = 0;
        QString host, application;
        // getLockInfo reads the lock file at claimed.path(), and its owner must be this process.
        ASSERT_TRUE(QLockFile(claimed.path()).getLockInfo(&owner, &host, &application));
        EXPECT_EQ(owner, ::getpid());
    } else {
        EXPECT_EQ(snapshot(), before) << "what lay there was left as it was";
    }
    // In the running-copy case this process's own QLockFile took the lock, so the holder named is
    // this test's process number.
    if (lock.what == AtLockName::RunningCopy) {
        EXPECT_EQ(claim.holder, ::getpid());
    }
    if (lock.outcome == LockClaim::NotTaken) {
        EXPECT_TRUE(claim.why.contains(QString::fromUtf8(lock.why))) << claim.why.toStdString();
    }
}

const HostileLock hostileLocks[] = {
    {"AnEmptyFile", AtLockName::EmptyFile, LockClaim::Taken, ""},
    {"Garbage", AtLockName::Garbage, LockClaim::Taken, ""},
    {"TheLockOfAnEndedProcess", AtLockName::EndedProcess, LockClaim::Taken, ""},
    {"TheLockOfAnotherProgramsProcess", AtLockName::OtherProgramsProcess, LockClaim::Taken, ""},
    {"AnEmptyFolder", AtLockName::EmptyFolder, LockClaim::Taken, ""},
    {"AFolderWithAFile", AtLockName::FolderWithAFile, LockClaim::NotTaken,
     "ファイルではなくフォルダーです"},
    {"AFifo", AtLockName::Fifo, LockClaim::Taken, ""},
    {"AFileTooLargeForALock", AtLockName::TooLargeForALock, LockClaim::NotTaken,
     "ファイルが大きすぎます"},
    {"TheLockOfARunningCopy", AtLockName::RunningCopy, LockClaim::HeldElsewhere, ""},
    {"ALockHeldWhileItsOwnerIsWritten", AtLockName::HeldWhileBeingWritten, LockClaim::HeldElsewhere,
     ""},
    {"NothingInAFolderNoOneMayWrite", AtLockName::UnwritableFolder, LockClaim::NotTaken,
     "アクセスが許可されていません"},
};
INSTANTIATE_TEST_SUITE_P(AtTheLockName, HostileLocks, testing::ValuesIn(hostileLocks),
                         [](const auto& info) { return std::string(info.param.name); });

using UnguardedStart = WindowFixture;

// The program runs on a folder where it cannot make its lock; the close asks
// before it replaces the data file, and its default answer leaves it.
TEST_F(UnguardedStart, ALockThatCannotBeMadeIsToldAndTheCloseKeepsTheDataFile) {
    writeDefaultFile(threeCards());
    const std::string data = fileBytes(dataFilePath());
    ::chmod(folder().c_str(), 0500);
    const WithoutFileRights asAnyUser;
    // Queued with no delay, this close runs once runVardel's event loop starts, so runVardel
    // returns 0 after the window is shown.
    QTimer::singleShot(0, [] { Form1->close(); });

    EXPECT_EQ(runVardel(*qobject_cast<QApplication*>(QCoreApplication::instance())), 0);

    const auto messages = takeMessages();
    // First the warning that the lock at its path could not be made, then at close the question
    // naming the data file; no answer is queued, and the file's bytes stay the same.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].type, MsgType::warning);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(programFile(".lock"))));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("アクセスが許可されていません")));
    EXPECT_EQ(messages[1].type, MsgType::confirmation);
    EXPECT_TRUE(messages[1].text.contains(QString::fromStdString(dataFilePath())));
    EXPECT_TRUE(messages[1].text.contains(QStringLiteral("守られていません")));
    EXPECT_EQ(fileBytes(dataFilePath()), data);
    ::chmod(folder().c_str(), 0700);
}

} // namespace
