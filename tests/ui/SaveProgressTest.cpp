#include "tests/ui/FileMenuFixture.h"
#include "tests/ui/HeldWork.h"

#include "storage/ProgramPaths.h"
#include "ui/app/EndingSignals.h"
#include "ui/platform/FileDialogSeam.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

namespace fs = std::filesystem;

// A save that takes a moment (held here until the test lets it go) shows its progress,
// runs to its end whatever comes meanwhile, and leaves the file whole.
namespace {

constexpr int manyCards = 10000;

struct SeenSave {
    QString title;
    QString text;
    bool shown = false;
    bool offeredCancel = false;
    bool stayedUp = true;
    int stepsShown = 0;
};

class SaveProgress : public FileMenu {
protected:
    static Catalogue many() {
        Catalogue many = threeCards();
        while (many.cardList.count() < manyCards)
            many.cardList.item(many.addNewCard())->Name =
                "n" + std::to_string(many.cardList.count());
        return many;
    }

    // Once the box is up, the user tries to take it away as a box is taken
    // away: by Esc and by its close button.
    void tryToTakeTheBoxAway() {
        setProgressWatcher([this](QProgressDialog& box, std::size_t) {
            if (!box.isVisible()) {
                seen_.stayedUp = !seen_.shown;
                return;
            }
            auto* cancel = box.findChild<QPushButton*>();
            seen_.title = box.windowTitle();
            seen_.text = box.labelText();
            seen_.shown = true;
            seen_.offeredCancel |= cancel != nullptr && cancel->isVisible();
            QTest::keyClick(&box, Qt::Key_Escape);
            box.close();
            if (++seen_.stepsShown >= 3)
                held_.letGo();
        });
    }

    static std::optional<std::string> backup(const char* extension) {
        const std::string path = programFile(extension);
        if (!fs::exists(path))
            return std::nullopt;
        return fileBytes(path);
    }

    void TearDown() override {
        held_.end();
        FileMenu::TearDown();
    }

    HeldWork held_;
    SeenSave seen_;
};

struct SaveCase {
    const char* name;
    std::function<void(SaveProgress&, const std::string& chosen)> save;
    bool intoChosenFile;
};

class EverySave : public SaveProgress, public testing::WithParamInterface<SaveCase> {
public:
    void closeWindow() { window_->close(); }
};

TEST_P(EverySave, ShowsItsProgressWithoutCancelAndWritesTheWholeFile) {
    const SaveCase& c = GetParam();
    writeDefaultFile(many());
    open();
    const std::string written = catalogueBytes(window_->catalogue());
    const std::string chosen = file("chosen.vrd");
    tryToTakeTheBoxAway();
    c.save(*this, chosen);
    EXPECT_TRUE(seen_.shown) << c.name;
    EXPECT_EQ(seen_.title, QStringLiteral("データの保存"));
    EXPECT_EQ(seen_.text, QStringLiteral("データを保存しています…"));
    EXPECT_FALSE(seen_.offeredCancel) << c.name;
    EXPECT_TRUE(seen_.stayedUp) << c.name;
    EXPECT_EQ(fileBytes(c.intoChosenFile ? chosen : dataFilePath()), written) << c.name;
    EXPECT_TRUE(takeMessages().empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EverySave,
    testing::Values(SaveCase{"Save",
                             [](SaveProgress& test, const std::string&) { test.trigger("Save1"); },
                             false},
                    SaveCase{"SaveAs",
                             [](SaveProgress& test, const std::string& chosen) {
                                 FileDialogSeam::setNextAnswer(QString::fromStdString(chosen));
                                 test.trigger("SaveAs1");
                             },
                             true},
                    SaveCase{"Close",
                             [](SaveProgress& test, const std::string&) {
                                 static_cast<EverySave&>(test).closeWindow();
                             },
                             false}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// A kill while the file menu's save writes ends the program only once the
// save has written. The catalogue came from a file of its own and was saved,
// so the end has nothing left to save: the file was written once.
TEST_F(SaveProgress, AnEndingRequestDuringASaveIsServedOnceTheFileIsWritten) {
    openMine();
    fs::create_directory(file("elsewhere"));
    const std::string own = file("elsewhere/own.vrd");
    const std::string before = catalogueBytes(many());
    writeBytes(own, before);
    FileDialogSeam::setNextAnswer(QString::fromStdString(own));
    trigger("Open1");
    ASSERT_EQ(window_->catalogue().dataFileName, own);
    const std::string written = catalogueBytes(window_->catalogue());
    const std::optional<std::string> firstBackup = backup(".bk1");

    EndingSignals endings;
    TForm1& form = *window_;
    QObject::connect(&endings, &EndingSignals::endRequested, &form, &TForm1::requestUnattendedEnd);
    bool raised = false;
    bool endedWhileSaving = false;
    int stepsAfter = 0;
    setProgressWatcher([&](QProgressDialog& box, std::size_t) {
        endedWhileSaving |= raised && !(form.isVisible() && box.isVisible());
        if (box.isVisible() && !raised)
            raised = std::raise(SIGTERM) == 0;
        else if (raised)
            if (++stepsAfter >= 10)
                held_.letGo();
    });
    trigger("Save1");
    ASSERT_TRUE(raised);
    EXPECT_FALSE(endedWhileSaving);
    EXPECT_EQ(fileBytes(own), written);
    QTRY_VERIFY(!form.isVisible());
    EXPECT_EQ(form.exitStatus(), 0);
    EXPECT_EQ(fileBytes(own), written);
    EXPECT_EQ(backup(".bk1"), before) << "the save kept the file it replaced";
    EXPECT_EQ(backup(".bk2"), firstBackup) << "the end saved once more";
    EXPECT_TRUE(takeMessages().empty());
}

// The session manager's request to save, coming while a save writes, is
// answered by that save once it has written, and starts no save of its own.
TEST_F(SaveProgress, ASessionSaveRequestDuringASaveWaitsForIt) {
    writeDefaultFile(many());
    TForm1& form = open();
    const std::string written = catalogueBytes(form.catalogue());
    const std::optional<std::string> firstBackup = backup(".bk1");
    std::optional<bool> answered;
    std::string fileWhenAnswered;
    setProgressWatcher([&](QProgressDialog& box, std::size_t) {
        if (!box.isVisible() || answered)
            return;
        held_.letGo();
        answered = form.saveForSessionEnd(false);
        fileWhenAnswered = fileBytes(dataFilePath());
    });
    trigger("Save1");
    ASSERT_TRUE(answered.has_value());
    EXPECT_TRUE(*answered);
    EXPECT_EQ(fileWhenAnswered, written);
    EXPECT_EQ(backup(".bk2"), firstBackup) << "the session's request saved once more";
    EXPECT_TRUE(takeMessages().empty());
}

// The window's close asked for while a save writes waits for it; the close's
// own save follows, so the menu's save became backup 1 of the close's.
TEST_F(SaveProgress, ACloseDuringASaveComesBackOnceTheFileIsWritten) {
    const std::string before = catalogueBytes(many());
    writeDefaultFile(many());
    TForm1& form = open();
    const std::string written = catalogueBytes(form.catalogue());
    std::optional<bool> closedAtOnce;
    setProgressWatcher([&](QProgressDialog& box, std::size_t) {
        if (!box.isVisible() || closedAtOnce)
            return;
        closedAtOnce = form.close();
        held_.letGo();
    });
    trigger("Save1");
    ASSERT_TRUE(closedAtOnce.has_value());
    EXPECT_FALSE(*closedAtOnce);
    QTRY_VERIFY(!form.isVisible());
    EXPECT_EQ(fileBytes(dataFilePath()), written);
    EXPECT_EQ(backup(".bk1"), written);
    EXPECT_EQ(backup(".bk2"), before);
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
