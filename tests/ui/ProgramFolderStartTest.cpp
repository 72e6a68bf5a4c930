#include "WindowFixture.h"

#include "ProgramPaths.h"
#include "ProgramRun.h"

#include <QApplication>
#include <QDir>

#include <filesystem>
#include <fstream>

// A program folder that cannot be made ends the start with a box that names
// it, before any file is touched.
namespace {

using ProgramFolderStart = WindowFixture;

TEST_F(ProgramFolderStart, AFolderThatCannotBeMadeIsReportedAndEndsTheStart) {
    std::ofstream(folder() + "file") << "in the way";
    setProgramFolder(folder() + "file/vardel");

    EXPECT_EQ(runVardel(*qobject_cast<QApplication*>(QCoreApplication::instance())), 1);

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(folder() + "file/vardel/")))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("ファイルまたはフォルダーがありません")))
        << messages[0].text.toStdString();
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
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all);
}

} // namespace
