/*
 * Tests the lock the window takes on a catalogue file opened from outside the program folder. They
 * cover where lockPathFor puts the lock, the refusal of a file whose lock someone else holds, and
 * the window holding the lock of the file on view and giving it up on switching or closing. SetUp
 * adds an elsewhere folder into which otherFile writes two-card catalogues, and ownerOf reads the
 * process id recorded in a lock.
 */
#include "tests/ui/FileMenuFixture.h"

#include "storage/ProgramPaths.h"
#include "ui/datafiles/CatalogueLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>

#include <filesystem>
#include <unistd.h>

// A catalogue file opened outside the program folder is guarded by a lock
// beside it, so that a copy of the program on another program folder does not
// open and save the same file at the same time.
namespace {

class OpenedFileLock : public FileMenu {
protected:
    void SetUp() override {
        FileMenu::SetUp();
        // Created after the base SetUp, so otherFile has a folder to write into.
        std::filesystem::create_directory(file("elsewhere"));
    }

    std::string otherFile(const char* name) {
        const std::string path = file("elsewhere/") + name;
        writeBytes(path, catalogueBytes(twoOtherCards()));
        return path;
    }

    void openAndSettle(const std::string& path) {
        window_->openCatalogueFile(path);
        // Runs pending events so the checks that follow see the window after any work the open
        // queued.
        QCoreApplication::processEvents();
    }

    static QString lockOf(const std::string& path) {
        return lockPathFor(QString::fromStdString(path));
    }

    static qint64 ownerOf(const QString& lockPath) {
        qint64 owner = 0;
        QString host, application;
        // A lock that is missing or cannot be read gives 0, which never equals a running process's
        // id.
        return QLockFile(lockPath).getLockInfo(&owner, &host, &application) ? owner : 0;
    }
};

TEST_F(OpenedFileLock, IsAHiddenFileBesideTheFileOrTheProgramLockOfItsFolder) {
    // A file elsewhere gets a hidden name.lock beside it, while a file in the program folder
    // shares that folder's program lock.
    EXPECT_EQ(lockPathFor(QStringLiteral("/media/stick/clothes.vrd")),
              QStringLiteral("/media/stick/.clothes.vrd.lock"));
    EXPECT_EQ(lockPathFor(QStringLiteral("/home/a/vardel/Vrdel010.bk1")),
              QStringLiteral("/home/a/vardel/Vrdel010.lock"));
    const std::string target = otherFile("target.vrd");
    std::filesystem::create_symlink(target, file("link.vrd"));
    // The link resolves to its target, so both names lead to one lock.
    EXPECT_EQ(lockPathFor(QString::fromStdString(file("link.vrd"))), lockOf(target))
        << "every name of one file shares its lock";
}

TEST_F(OpenedFileLock, AFileAnotherCopyHasOpenIsNotOpened) {
    const std::string other = otherFile("other.vrd");
    QLockFile otherCopy(lockOf(other));
    // Taking the lock in this test process stands for another copy holding it, so the refusal
    // names this process's own id.
    ASSERT_TRUE(otherCopy.tryLock(0));
    TForm1& form = openMine();
    const std::string mine = catalogueBytes(form.catalogue());

    form.openCatalogueFile(other);

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(other)));
    EXPECT_TRUE(
        messages[0].text.contains(QStringLiteral("別のヴァルデル（プロセス %1）").arg(::getpid())));
    // Neither the catalogue on view nor its file name changes.
    EXPECT_EQ(catalogueBytes(form.catalogue()), mine);
    EXPECT_EQ(form.catalogue().dataFileName, dataFilePath());
}

TEST_F(OpenedFileLock, IsHeldWhileTheFileIsOnViewAndGivenUpAfter) {
    const std::string first = otherFile("first.vrd");
    const std::string second = otherFile("second.vrd");
    openMine();

    openAndSettle(first);
    EXPECT_EQ(ownerOf(lockOf(first)), ::getpid());
    openAndSettle(second);
    // Switching to another file removes the first file's lock.
    EXPECT_FALSE(QFileInfo::exists(lockOf(first)));
    EXPECT_EQ(ownerOf(lockOf(second)), ::getpid());
    EXPECT_TRUE(takeMessages().empty());

    // Going back to the program's own data file gives up the lock of the file left.
    openAndSettle(dataFilePath());
    EXPECT_FALSE(QFileInfo::exists(lockOf(second)));
    openAndSettle(first);
    closeWindow();
    window_.reset();
    EXPECT_FALSE(QFileInfo::exists(lockOf(first))) << "given up when the program ends";
}

// A file that could not be read leaves the file on view guarded.
TEST_F(OpenedFileLock, AFileThatCannotBeReadLeavesTheLockOfTheFileOnView) {
    const std::string shown = otherFile("shown.vrd");
    TForm1& form = openMine();
    openAndSettle(shown);
    const std::string missing = file("elsewhere/missing.vrd");
    openAndSettle(missing);
    // The failed open leaves the shown file on view and locked, and makes no lock for the missing
    // file.
    EXPECT_EQ(form.catalogue().dataFileName, shown);
    EXPECT_EQ(ownerOf(lockOf(shown)), ::getpid());
    EXPECT_FALSE(QFileInfo::exists(lockOf(missing)));
}

} // namespace
