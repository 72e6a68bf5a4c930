/*
 * A parameterised test puts something other than a completely readable, writable data file at the
 * default data file's name, opens the window and closes it. The close must raise one yes, no or
 * cancel question naming the path and the reason, and with the default answer the thing at that
 * name stays as it was, compared by snapshot, with no ".bk1" backup made. A second fixture,
 * KeepUnreadFileAnswers, checks Cancel and No, a normal file replaced silently, and the start-up
 * message for a file that cannot be read.
 */
#include "tests/ui/WindowFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"
#include "ui/encoding/Cp932.h"

#include <QLineEdit>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The close replaces the default data file without asking only when start-up
// read it completely and it is writable; any other file is named in a
// question whose default answer leaves it as it is.
namespace {

// Each value is one kind of thing that can lie at the data file's path in place of a good file.
enum class Lying { Damaged, Version20, ReadOnly, Folder, Fifo, SymbolicLinkLoop };

struct UnreadFile {
    const char* name;
    Lying lying;       // what lies at the data file's name
    const char* why;   // the reason the question gives
    bool startUpStops; // cannot be opened: start-up ends in its error box
};

class KeepUnreadFile : public WindowFixture, public testing::WithParamInterface<UnreadFile> {
protected:
    // Builds the chosen thing at the default data file path before the window opens.
    void make(Lying lying) {
        const std::string path = dataFilePath();
        switch (lying) {
        case Lying::Damaged:
            return writeDamagedDefaultFile();
        case Lying::Version20: {
            writeDefaultFile(threeCards());
            // in|out opens the file without truncating it, so only its first four bytes are
            // overwritten and the rest of the good three-card file stays.
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file.write("\x14\0\0\0", 4);
            return;
        }
        case Lying::ReadOnly:
            writeDefaultFile(threeCards());
            // Mode 0444 leaves the file readable by everyone but writable by no one.
            return fs::permissions(path, fs::perms(0444));
        case Lying::Folder:
            fs::create_directory(path);
            return;
        case Lying::Fifo:
            // A failed ASSERT here returns only from make, not from the test.
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            return;
        case Lying::SymbolicLinkLoop:
            // The link points at itself, so any attempt to open the path fails with too many
            // levels of symbolic links.
            return fs::create_symlink(path, path);
        }
    }

    // What lies at the data file's name, to compare before and after the close.
    static std::string snapshot(const std::string& path) {
        // symlink_status does not follow links, so the loop and the fifo are described without
        // being opened, and the error_code form does not throw. The bytes are added only for a
        // regular file, which keeps a fifo from ever being read, since reading one could block.
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        std::string kind = std::to_string(static_cast<int>(status.type())) + ":" +
                           std::to_string(static_cast<int>(status.permissions())) + ":";
        if (fs::is_regular_file(status))
            return kind + fileBytes(path);
        return kind;
    }
};

TEST_P(KeepUnreadFile, TheCloseAsksAndByDefaultLeavesTheFileAsItWas) {
    const UnreadFile& file = GetParam();
    make(file.lying);
    const std::string before = snapshot(dataFilePath());
    TForm1& form = open();
    // The start-up messages are taken first, so the close is checked against its own question
    // alone.
    const auto startUp = takeMessages();
    if (file.startUpStops) {
        ASSERT_EQ(startUp.size(), 1u);
        EXPECT_EQ(startUp[0].type, MsgType::error);
        EXPECT_TRUE(startUp[0].text.contains(QString::fromStdString(dataFilePath())));
        EXPECT_TRUE(startUp[0].text.contains(QStringLiteral("開けません")));
        EXPECT_EQ(control<QTabWidget>(form, "pgMain")->currentWidget(),
                  control<QWidget>(form, "TabSetting"));
    }

    form.close();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::confirmation);
    // A question offering all three answers.
    EXPECT_EQ(messages[0].buttons, MsgButton::yes | MsgButton::no | MsgButton::cancel);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(dataFilePath())));
    EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(file.why)))
        << messages[0].text.toStdString();
    // No answer is arranged here, so the question takes its default, which lets the close go ahead
    // with the file left alone.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(snapshot(dataFilePath()), before);
    EXPECT_FALSE(fs::exists(programFile(".bk1")));
    // The window is destroyed here, inside the test.
    window_.reset();
}

const UnreadFile unreadFiles[] = {
    {"Damaged", Lying::Damaged, "途中までしか読み込めません", false},
    {"OfALaterVersion", Lying::Version20, "新しい版", false},
    {"ReadOnly", Lying::ReadOnly, "読み取り専用", false},
    {"AFolder", Lying::Folder, "ファイルではなくフォルダーです", true},
    {"AFifo", Lying::Fifo, "通常のファイルではありません", true},
    {"ASymbolicLinkLoop", Lying::SymbolicLinkLoop, "起動時に開けませんでした", true},
};
// Each instance is named by its case's name field.
INSTANTIATE_TEST_SUITE_P(AtTheDataFileName, KeepUnreadFile, testing::ValuesIn(unreadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

using KeepUnreadFileAnswers = WindowFixture;

TEST_F(KeepUnreadFileAnswers, CancelGoesBackAndNoReplacesTheFile) {
    writeDamagedDefaultFile();
    const std::string damaged = fileBytes(dataFilePath());
    TForm1& form = open();
    takeMessages();
    // Cancel stops the close: the window stays open and the damaged file is untouched.
    answerNext({mrCancel});
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(fileBytes(dataFilePath()), damaged);

    // No replaces the file: the new one loads completely, and the damaged bytes are kept as the
    // ".bk1" backup.
    answerNext({mrNo});
    form.close();
    EXPECT_FALSE(form.isVisible());
    Catalogue reread;
    EXPECT_EQ(loadCatalogue(dataFilePath(), reread).outcome, LoadOutcome::Read);
    EXPECT_EQ(fileBytes(programFile(".bk1")), damaged);
    window_.reset();
}

TEST_F(KeepUnreadFileAnswers, AFileReadCompletelyIsReplacedWithoutAQuestion) {
    writeDefaultFile(threeCards());
    TForm1& form = open();
    // Editing the first card and closing must write without any question, and the new name must be
    // found when the file is read again.
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("置き換え"));
    form.close();
    EXPECT_TRUE(takeMessages().empty());
    Catalogue reread;
    loadCatalogue(dataFilePath(), reread);
    EXPECT_EQ(fromCp932(reread.cardList.item(0)->Name), QStringLiteral("置き換え"));
    window_.reset();
}

TEST_F(KeepUnreadFileAnswers, AnUnreadableFileIsNamedWithItsReasonAtStartUp) {
    // A root user reads a file of mode 000 anyway, so there would be no error to check.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the administrator reads a file of mode 000";
    writeDefaultFile(threeCards());
    fs::permissions(dataFilePath(), fs::perms::none);
    open();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(dataFilePath())));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("アクセスが許可されていません")));
    // Permissions are restored so the file can be read and removed after the test.
    fs::permissions(dataFilePath(), fs::perms::owner_all);
}

} // namespace
