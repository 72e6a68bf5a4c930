#include "WindowFixture.h"

#include "ProgramLock.h"
#include "ProgramPaths.h"
#include "ProgramRun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>

#include <unistd.h>

// One copy of the program per program folder: a second start says so and
// ends without touching a file; the lock of a crashed copy is taken over.
namespace {

using SingleCopy = WindowFixture;

QString lockPath() {
    return QString::fromStdString(programFile(".lock"));
}

QStringList folderListing(const std::string& folder) {
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The number of a process that has ended.
qint64 endedProcess() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 number = process.processId();
    process.waitForFinished();
    return number;
}

TEST_F(SingleCopy, ASecondStartSaysAnotherCopyRunsAndTouchesNoFile) {
    writeDefaultFile(threeCards());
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

TEST_F(SingleCopy, TheLockIsHeldUntilTheProgramEnds) {
    {
        ProgramLock running;
        ASSERT_TRUE(running.claim());
        ProgramLock second;
        EXPECT_FALSE(second.claim());
        EXPECT_EQ(second.holder(), ::getpid());
    }
    ProgramLock afterTheEnd;
    EXPECT_TRUE(afterTheEnd.claim());
}

TEST_F(SingleCopy, TheLockOfACrashedCopyIsTakenOver) {
    QByteArray content;
    {
        QLockFile mine(lockPath());
        ASSERT_TRUE(mine.tryLock(0));
        QFile file(lockPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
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
    EXPECT_TRUE(restarted.claim());
    EXPECT_EQ(restarted.holder(), ::getpid());
}

} // namespace
