#include "tests/ui/MaintenanceFixture.h"

#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"
#include "ui/platform/FileDialogSeam.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// The window's session journals every change; a window that goes without its
// close stands for a crash, and the next window over the same folder offers
// to replay what the journal holds.
class CrashJournal : public MaintenanceFixture {
protected:
    TForm1& openJournaling() {
        open();
        window_->resumeFromJournal();
        return *window_;
    }
    // Ends the window as a crash would: no close, no save. What was queued
    // for the journal is written as the disk takes it.
    void crash() { window_.reset(); }
    std::string bytes() const { return catalogueBytes(window_->catalogue()); }
    void changeSeveralThings() {
        typeName("編集した名前");
        click("btnGoNext");
        click("btnAddNew");
        deleteShownCard();
        QAbstractItemModel* model = control<QTableView>(*window_, "gridMainCateg")->model();
        model->setData(model->index(2, 0), QStringLiteral("C"));
        run("submenuSortKind");
        run("RefreshNumber");
        run("mnuUndo");
        run("RefreshID");
        takeMessages();
    }
    void typeName(const char* text) {
        control<QLineEdit>(*window_, "editName")->setText(QString::fromUtf8(text));
    }
    QStringList setAside() const {
        return QDir(QString::fromStdString(folder()))
            .entryList({QStringLiteral("Vrdel010.journal-*")}, QDir::Files);
    }
    static QStringList texts(const std::vector<MessageRequest>& messages) {
        QStringList all;
        for (const MessageRequest& message : messages)
            all << message.text;
        return all;
    }
    bool journalExists() const { return std::filesystem::exists(journalFilePath()); }
};

TEST_F(CrashJournal, YesReplaysEveryChangeOfTheSessionThatCrashed) {
    writeDefaultFile(threeCards());
    openJournaling();
    changeSeveralThings();
    const std::string crashed = bytes();
    const std::string onDisk = fileBytes(dataFilePath());
    crash();

    answerNext({mrYes});
    openJournaling();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(
        QStringLiteral("前回は正しく終了しませんでした。最後の保存のあとの変更")));
    EXPECT_EQ(bytes(), crashed);
    EXPECT_EQ(fileBytes(dataFilePath()), onDisk) << "replayed, not yet saved";
    EXPECT_TRUE(window_->windowTitle().endsWith(QStringLiteral(" *")));
    EXPECT_TRUE(control<QAction>(*window_, "mnuUndo")->isEnabled()) << "the history came back";

    // Replayed changes are journaled again: a second crash loses none of them.
    crash();
    answerNext({mrYes});
    openJournaling();
    EXPECT_EQ(bytes(), crashed);
    EXPECT_TRUE(setAside().isEmpty());
    takeMessages();
}

// A catalogue opened from another file comes back as that file's, so that
// the next save writes it there and never over the default catalogue.
TEST_F(CrashJournal, AReplayedOpenKeepsTheFileTheCatalogueCameFrom) {
    writeDefaultFile(threeCards());
    Catalogue other = threeCards();
    other.userName = "other";
    const std::string otherPath = folder() + "other.vrd";
    saveCatalogue(otherPath, other);
    openJournaling();
    FileDialogSeam::setNextAnswer(QString::fromStdString(otherPath));
    run("Open1");
    click("btnAddNew");
    const std::string crashed = bytes();
    const QString caption = window_->windowTitle();
    crash();

    answerNext({mrYes});
    openJournaling();
    EXPECT_EQ(bytes(), crashed);
    EXPECT_EQ(window_->windowTitle(), caption);
    EXPECT_TRUE(caption.contains(QStringLiteral("other.vrd")));
    takeMessages();
}

TEST_F(CrashJournal, NoKeepsTheJournalAsideAndStartsFromTheFile) {
    writeDefaultFile(threeCards());
    openJournaling();
    const std::string fromFile = bytes();
    click("btnAddNew");
    crash();

    answerNext({mrNo});
    openJournaling();
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(bytes(), fromFile);
    const QStringList aside = setAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Vrdel010\\.journal-\\d{8}-\\d{6}$"))
                    .match(aside[0])
                    .hasMatch())
        << aside[0].toStdString();
    crash();
    openJournaling();
    EXPECT_EQ(texts(takeMessages()), QStringList()) << "the new journal holds no change";
}

TEST_F(CrashJournal, ASaveEndsTheJournalAndANormalCloseRemovesIt) {
    writeDefaultFile(threeCards());
    openJournaling();
    click("btnAddNew");
    run("Save1");
    const std::string saved = bytes();
    crash();
    openJournaling();
    EXPECT_TRUE(takeMessages().empty()) << "nothing after the save to replay";
    EXPECT_EQ(bytes(), saved);

    click("btnAddNew");
    closeWindow();
    window_.reset();
    EXPECT_FALSE(journalExists());
    EXPECT_TRUE(setAside().isEmpty());
}

// The journal starts again at each save, yet undo reaches back past it: what
// the steps taken back and done again leave is replayed all the same.
TEST_F(CrashJournal, StepsTakenBackPastTheLastSaveAreReplayedToo) {
    struct Case {
        const char* what;
        std::function<void()> after;
    };
    const Case cases[] = {
        {"undo past the save", [this] { run("mnuUndo"); }},
        {"undo past the save, then redo",
         [this] {
             run("mnuUndo");
             run("mnuUndo");
             run("mnuRedo");
         }},
        {"undo past the save, then a new change",
         [this] {
             run("mnuUndo");
             click("btnAddNew");
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(journalFilePath());
        writeDefaultFile(threeCards());
        openJournaling();
        deleteShownCard();
        click("btnAddNew");
        run("Save1");
        c.after();
        const std::string crashed = bytes();
        crash();

        answerNext({mrYes});
        openJournaling();
        EXPECT_EQ(bytes(), crashed) << c.what;
        EXPECT_TRUE(setAside().isEmpty()) << c.what;
        takeMessages();
        crash();
    }
}

// A journal of some other data file, or one that is damaged, is never
// replayed: it is kept aside and the user told where.
TEST_F(CrashJournal, AForeignOrDamagedJournalIsSetAsideWithAMessage) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"the data file changed after the journal began",
         [this] {
             Catalogue changed = threeCards();
             changed.userName = "someone else";
             writeDefaultFile(changed);
         }},
        {"the journal's bytes damaged",
         [this] {
             std::string journal = fileBytes(journalFilePath());
             journal[journal.size() / 2] ^= 0x5a;
             journal += "more bytes after the damage";
             std::ofstream(journalFilePath(), std::ios::binary | std::ios::trunc) << journal;
         }},
        {"not a journal at all",
         [] { std::ofstream(journalFilePath(), std::ios::binary | std::ios::trunc) << "junk"; }},
    };
    for (const Case& c : cases) {
        for (const QString& old : setAside())
            QFile::remove(QString::fromStdString(folder()) + old);
        std::filesystem::remove(journalFilePath());
        writeDefaultFile(threeCards());
        openJournaling();
        click("btnAddNew");
        click("btnAddNew");
        crash();
        c.spoil();

        openJournaling();
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u) << c.what << texts(messages).join('|').toStdString();
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("復元しませんでした"))) << c.what;
        EXPECT_EQ(setAside().size(), 1) << c.what;
        EXPECT_EQ(window_->catalogue().cardList.count(), 3) << c.what << ": the file as it is";
        crash();
    }
}

} // namespace
