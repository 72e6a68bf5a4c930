/*
 * Checks how start-up deals with the per-user program folder chosen through setProgramFolder. When
 * the folder cannot be made, runVardel ends with 1 and one error box. makeProgramFolder makes a
 * missing folder for its owner alone. keepProgramFolderPrivate narrows an open folder with a note,
 * or warns when it cannot. Boxes are collected through takeMessages rather than shown.
 */
#include "tests/ui/WindowFixture.h"

#include "storage/ProgramPaths.h"
#include "ui/app/ProgramRun.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

// A program folder that cannot be made ends the start with a box that names
// it, before any file is touched.
namespace {

using ProgramFolderStart = WindowFixture;

TEST_F(ProgramFolderStart, AFolderThatCannotBeMadeIsReportedAndEndsTheStart) {
    // A plain file named file stands where a folder is needed, so making file/vardel must fail.
    std::ofstream(folder() + "file") << "in the way";
    setProgramFolder(folder() + "file/vardel");

    EXPECT_EQ(runVardel(*qobject_cast<QApplication*>(QCoreApplication::instance())), 1);

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    // The box names the folder, with its trailing slash, and gives the system's reason.
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(folder() + "file/vardel/")))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("ファイルまたはフォルダーがありません")))
        << messages[0].text.toStdString();
    // Only the blocking file remains, so nothing, hidden or not, was written before the start
    // ended.
    EXPECT_EQ(QDir(QString::fromStdString(folder()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("file")});
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TForm1*>(widget), nullptr);
}

TEST_F(ProgramFolderStart, AMissingFolderIsMadeForItsUserAlone) {
    const std::string made = folder() + "share/vardel/";
    setProgramFolder(made);
    ASSERT_EQ(makeProgramFolder(), 0);
    // owner_all is 0700.
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all);
}

// The installed program's folder left open to others by a plain mkdir is
// narrowed once, with a note; one it cannot narrow is reported at each start.
TEST_F(ProgramFolderStart, AnOpenUserFolderIsNarrowedWithANote) {
    struct Case {
        const char* name;
        bool anotherOwner;
        MsgType type;
        const char* said;
        std::filesystem::perms after;
    };
    using std::filesystem::perms;
    // A folder of our own at 0755 ends at 0700 with an information box. One given to another
    // account cannot be changed, so it stays at 0755 and brings a warning.
    const Case cases[] = {
        {"ours", false, MsgType::information, "あなただけが読み書きできるように変更しました",
         perms::owner_all},
        {"another account's", true, MsgType::warning, "変更できませんでした",
         perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
             perms::others_exec},
    };
    // XDG_DATA_HOME is changed for the whole process, so its value is saved here and put back
    // after the loop.
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    const std::string savedDataHome = dataHome ? dataHome : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.anotherOwner && ::geteuid() != 0)
            continue; // only the administrator can give a folder away
        const std::string base = folder() + c.name + "/";
        const std::string user = base + "vardel/";
        std::filesystem::create_directories(user);
        ::chmod(user.c_str(), 0755);
        if (c.anotherOwner) {
            // The folder is handed to another user and group so that narrowing it fails.
            ASSERT_EQ(::chown(user.c_str(), 65534, 65534), 0);
        }
        ::setenv("XDG_DATA_HOME", base.c_str(), 1);
        setProgramFolder(user);

        keepProgramFolderPrivate();
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].type, c.type);
        EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(user)));
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(c.said)))
            << messages[0].text.toStdString();
        EXPECT_EQ(std::filesystem::status(user).permissions(), c.after);
        if (!c.anotherOwner) {
            // A second call on the folder, now at 0700, must be silent; this is what makes the
            // note appear only once.
            keepProgramFolderPrivate();
            EXPECT_TRUE(takeMessages().empty()) << "a private folder says nothing";
        }
    }
    if (dataHome)
        ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
