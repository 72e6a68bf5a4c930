#include "tests/ui/FileMenuFixture.h"

#include "storage/ProgramPaths.h"
#include "ui/platform/FileDialogSeam.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using SaveAsName = FileMenu;

const QString replaceQuestionEnd = QStringLiteral("このファイルを置き換えますか？");

// A name typed without an extension is saved with .vrd, so that Open lists
// it; a name with one is kept as typed. Only a name the extension made that
// names a file already there is asked about.
struct NameCase {
    const char* name;
    const char* typed;
    const char* existing; // a file there before the save, or nullptr
    int answer;           // to the question, when asked
    const char* written;  // nullptr: nothing written
    bool asked;
};

class SaveAsNames : public SaveAsName, public testing::WithParamInterface<NameCase> {};

TEST_P(SaveAsNames, GetTheExtensionOpenLooksFor) {
    const NameCase& c = GetParam();
    openMine();
    if (c.existing)
        writeBytes(file(c.existing), "kept");
    answerNext({c.answer});
    FileDialogSeam::setNextAnswer(QString::fromStdString(file(c.typed)));
    trigger("SaveAs1");

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(file(c.existing))));
        EXPECT_TRUE(messages[0].text.endsWith(replaceQuestionEnd));
        EXPECT_EQ(messages[0].words.defaultButton, MsgButton::no);
    }
    if (c.written)
        expectFileHoldsTheCatalogue(file(c.written));
    if (c.existing && (!c.written || std::string(c.written) != c.existing)) {
        EXPECT_EQ(fileBytes(file(c.existing)), "kept");
    }
    const bool typedWritten = c.written && std::string(c.written) == c.typed;
    const bool typedExisted = c.existing && std::string(c.existing) == c.typed;
    if (!typedExisted) {
        EXPECT_EQ(fs::exists(file(c.typed)), typedWritten);
    }
    EXPECT_EQ(window_->catalogue().dataFileName, dataFilePath());
}

const NameCase nameCases[] = {
    {"WithoutExtensionGetsVrd", "copy", nullptr, mrYes, "copy.vrd", false},
    {"WithVrdKept", "copy.vrd", nullptr, mrYes, "copy.vrd", false},
    {"WithAnotherExtensionKeptAsTyped", "copy.bak", nullptr, mrYes, "copy.bak", false},
    {"ChosenExistingFileWrittenOverWithoutAQuestion", "copy.vrd", "copy.vrd", mrYes, "copy.vrd",
     false},
    {"MadeNameOfAnExistingFileAskedAndReplaced", "copy", "copy.vrd", mrYes, "copy.vrd", true},
    {"AFileWithoutExtensionIsNotTheOneWritten", "copy", "copy", mrYes, "copy.vrd", false},
};
INSTANTIATE_TEST_SUITE_P(FileMenu, SaveAsNames, testing::ValuesIn(nameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeping the file found sends the user back to the dialog, on the name that
// was taken, to choose another.
TEST_F(SaveAsName, KeepingTheExistingFileOpensTheDialogAgain) {
    openMine();
    writeBytes(file("copy.vrd"), "kept");
    std::vector<MessageRequest> asked;
    MessageBoxSeam::setHandler([&](const MessageRequest& request) {
        asked.push_back(request);
        if (!request.text.endsWith(replaceQuestionEnd))
            return mrOk;
        FileDialogSeam::setNextAnswer(QString::fromStdString(file("other")));
        return mrNo;
    });
    FileDialogSeam::setNextAnswer(QString::fromStdString(file("copy")));
    trigger("SaveAs1");

    ASSERT_EQ(asked.size(), 1u);
    const auto request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->fileName, QString::fromStdString(file("copy.vrd")));
    EXPECT_EQ(fileBytes(file("copy.vrd")), "kept");
    expectFileHoldsTheCatalogue(file("other.vrd"));
}

// New's save first and Save of a new catalogue ask through the same dialog.
TEST_F(SaveAsName, SaveOfANewCatalogueAddsTheExtensionAndSaveGoesOnThere) {
    openMine();
    answerNext({mrNo});
    trigger("New1");
    FileDialogSeam::setNextAnswer(QString::fromStdString(file("fresh")));
    trigger("Save1");
    expectFileHoldsTheCatalogue(file("fresh.vrd"));
    EXPECT_EQ(window_->catalogue().dataFileName, file("fresh.vrd"));
    EXPECT_FALSE(fs::exists(file("fresh")));
    takeMessages();
}

} // namespace
