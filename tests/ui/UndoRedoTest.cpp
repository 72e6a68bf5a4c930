/*
 * Checks that the main window's commands can be undone and redone through the Edit menu actions
 * mnuUndo and mnuRedo. The main test runs ten commands in a row on one catalogue. For each one it
 * compares the catalogue's bytes before the command, after it, after undo and after redo, and it
 * checks the menu captions. The UndoRedo fixture adds helpers to MaintenanceFixture for reading
 * the bytes, the caption and the name box, and for writing a second catalogue file. Other tests
 * cover plain menu names and shortcuts, which card undo shows, Ctrl+Z inside a text box, typing
 * stored after a pause, and the " *" mark for unsaved changes.
 */
#include "tests/ui/MaintenanceFixture.h"

#include "storage/CatalogueSave.h"
#include "ui/platform/FileDialogSeam.h"

#include <QAbstractItemModel>
#include <QToolButton>

#include <functional>

namespace {

class UndoRedo : public MaintenanceFixture {
protected:
    // Steps are judged by the bytes catalogueBytes gives for the whole catalogue, so an undo only
    // passes when every byte is back, not just what the view shows.
    std::string bytes() const { return catalogueBytes(window_->catalogue()); }
    QAction* item(const char* name) const { return control<QAction>(*window_, name); }
    void typeName(const QString& text) { control<QLineEdit>(*window_, "editName")->setText(text); }
    QString shownName() const { return control<QLineEdit>(*window_, "editName")->text(); }
    QString title() const { return window_->windowTitle(); }
    // Strips every " *" from a copy of the caption, so two captions compare by the file they name
    // whether or not either marks unsaved changes.
    static QString unmarked(QString caption) { return caption.remove(QStringLiteral(" *")); }
    // Writes a two-card catalogue as other.vrd in the test folder and returns its path, giving the
    // open step a file other than the three-card catalogue to load.
    std::string otherFile() {
        Catalogue other;
        for (const char* name : {"別1", "別2"}) {
            other.addNewCard();
            // addNewCard appends, so count() - 1 is the card just added; names are stored as
            // Shift-JIS bytes through sj.
            other.cardList.item(other.cardList.count() - 1)->Name = sj(name);
        }
        const std::string path = folder() + "other.vrd";
        saveCatalogue(path, other);
        return path;
    }
};

// Every command of the window, undone and redone through the Edit menu: the
// catalogue's file bytes go back exactly, and come again exactly.
TEST_F(UndoRedo, EveryCommandIsTakenBackAndDoneAgainByteForByte) {
    openThreeCards();
    const std::string other = otherFile();
    // Each step pairs an action done through the window with the name the Edit menu must give it
    // afterwards.
    struct Step {
        const char* name; // what the Edit menu calls it
        std::function<void()> act;
    };
    const Step steps[] = {
        {"カードの編集",
         [this] {
             typeName(QStringLiteral("編集した名前"));
             // The test expects the bytes to change right after this step with no wait, so the
             // edit must be stored by moving on to the next card rather than by the pause that
             // plain typing waits for.
             click("btnGoNext");
         }},
        {"通し番号のリフレッシュ",
         [this] {
             run("submenuSortKind");
             // The sort is itself an undoable change (named 並べ替え in AReorderOfTheViewIsTakenBack);
             // the menu must name only the last command, the refresh.
             run("RefreshNumber");
         }},
        {"新規データ", [this] { click("btnAddNew"); }},
        {"カードのコピー", [this] { click("btnCopyCurrent"); }},
        {"カードの削除", [this] { deleteShownCard(); }},
        {"識別番号のリフレッシュ", [this] { run("RefreshID"); }},
        {"カテゴリの編集",
         [this] {
             QAbstractItemModel* model = control<QTableView>(*window_, "gridExpCateg")->model();
             // Writes column 1 of the first row through the grid's model, as a cell edit would.
             model->setData(model->index(0, 1), QStringLiteral("新しい値"));
         }},
        {"使用者の変更",
         [this] {
             control<QLineEdit>(*window_, "editUser")->setText(QStringLiteral("新しい使用者"));
             click("btnUpdateSetting");
         }},
        {"新規作成",
         [this] {
             // New1 puts up a box first; the queued No answers it instead of the fixture's default
             // of Yes or OK.
             answerNext({mrNo});
             run("New1");
         }},
        {"データを開く",
         [this, &other] {
             // The dialog seam hands over the other file's path as the next answer, so Open1 loads
             // it without a user.
             FileDialogSeam::setNextAnswer(QString::fromStdString(other));
             run("Open1");
         }},
    };
    // Steps are not isolated: each starts from the state left by the previous step's redo, so the
    // history grows through the whole loop.
    for (const Step& step : steps) {
        showPage("TabInput");
        const std::string before = bytes();
        const QString captionBefore = title();
        step.act();
        const std::string after = bytes();
        // A step that changed nothing would let the undo checks pass trivially, so the test stops
        // here and names the step.
        ASSERT_TRUE(after != before) << step.name;
        EXPECT_EQ(item("mnuUndo")->text(),
                  QStringLiteral("元に戻す：%1(&U)").arg(QString::fromUtf8(step.name)));
        EXPECT_TRUE(item("mnuUndo")->isEnabled()) << step.name;
        // A fresh change must leave nothing to redo.
        EXPECT_FALSE(item("mnuRedo")->isEnabled()) << step.name;

        run("mnuUndo");
        EXPECT_EQ(bytes(), before) << step.name;
        // Undoing New1 or Open1 must also bring back the file the caption names; only the unsaved
        // mark may differ.
        EXPECT_EQ(unmarked(title()), unmarked(captionBefore))
            << step.name << ": the file the catalogue came from";
        EXPECT_EQ(item("mnuRedo")->text(),
                  QStringLiteral("やり直し：%1(&R)").arg(QString::fromUtf8(step.name)));
        run("mnuRedo");
        EXPECT_EQ(bytes(), after) << step.name;
    }
    // Clears the recorded message boxes without checking them.
    takeMessages();
}

TEST_F(UndoRedo, TheItemsAreOffWithNothingToTakeBackAndKeepTheirPlainNames) {
    openThreeCards();
    EXPECT_FALSE(item("mnuUndo")->isEnabled());
    EXPECT_FALSE(item("mnuRedo")->isEnabled());
    EXPECT_EQ(item("mnuUndo")->text(), QStringLiteral("元に戻す(&U)"));
    EXPECT_EQ(item("mnuRedo")->text(), QStringLiteral("やり直し(&R)"));
    // Undo has one shortcut; redo answers to both Ctrl+Y and Ctrl+Shift+Z, in that order.
    EXPECT_EQ(item("mnuUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(item("mnuRedo")->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

// Undo shows what it changed: the card brought back is the card shown, and
// the list and count of the view follow.
TEST_F(UndoRedo, UndoShowsTheCardItBroughtBack) {
    openThreeCards();
    click("btnGoNext");
    ASSERT_EQ(shownName(), card2);
    deleteShownCard();
    ASSERT_EQ(viewNames(), QStringList({card1, card3}));
    // Moving to the first card first shows that undo moves the view back to the card it restored,
    // not just the list.
    click("btnGoHead");

    run("mnuUndo");
    EXPECT_EQ(viewNames(), QStringList({card1, card2, card3}));
    EXPECT_EQ(shownName(), card2);
    // "2 / 3": the restored card2 is shown as the second of three.
    EXPECT_EQ(control<QLabel>(*window_, "pnlNodeCnt")->text(), QStringLiteral("2 / 3"));
    EXPECT_EQ(listNames(), QStringList({card1, card2, card3}));
    takeMessages();
}

TEST_F(UndoRedo, AReorderOfTheViewIsTakenBack) {
    openThreeCards();
    run("submenuSortKind");
    // threeCards gives kinds A, B, A, so sorting by kind gives A, A, B, which is card1, card3,
    // card2.
    ASSERT_EQ(viewNames(), QStringList({card1, card3, card2}));
    EXPECT_EQ(item("mnuUndo")->text(), QStringLiteral("元に戻す：並べ替え(&U)"));
    run("mnuUndo");
    EXPECT_EQ(viewNames(), QStringList({card1, card2, card3}));
    EXPECT_EQ(listNames(), QStringList({card1, card2, card3}));
}

// Ctrl+Z in a text box takes back the box's own typing first; once the box
// has nothing to take back, it takes back the catalogue's last change.
TEST_F(UndoRedo, CtrlZInATextBoxUndoesItsTypingFirst) {
    openThreeCards();
    deleteShownCard();
    // Deleting the shown first card leaves card2 in the name box.
    ASSERT_EQ(viewNames(), QStringList({card2, card3}));
    auto* name = control<QLineEdit>(*window_, "editName");
    name->setFocus();
    // end(false) puts the cursor after the text without selecting, so the keys append.
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("xy"));
    ASSERT_EQ(name->text(), card2 + QStringLiteral("xy"));

    QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(name->text(), card2);
    // One Ctrl+Z in the box takes back the box's own typing and leaves the catalogue alone.
    EXPECT_EQ(viewNames(), QStringList({card2, card3})) << "the box took the key";

    // Uses up any typing steps the box may still hold (at most three more presses), so the next
    // press finds the box with nothing to undo.
    for (int press = 0; press < 3 && name->isUndoAvailable(); ++press)
        QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // With the box empty of its own history, the key reaches the catalogue and brings back the
    // deleted card1.
    QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(viewNames(), QStringList({card1, card2, card3}));

    QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(viewNames(), QStringList({card2, card3}));
    QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Undo then redo of the same deletion ends where it began.
    QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(viewNames(), QStringList({card2, card3}));
    takeMessages();
}

// Typing is stored back once it pauses, so the journal holds what the user
// sees, and it is then a change that undo names.
TEST_F(UndoRedo, TypingIsStoredBackOnceItPauses) {
    openThreeCards();
    auto* name = control<QLineEdit>(*window_, "editName");
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("-typed"));
    // Right after the keys the card still holds its old name; the window has not stored the typing
    // yet.
    EXPECT_EQ(card(0).Name, sj("カード1")) << "not while the typing goes on";
    // Polls the event loop for up to 3000 ms until the card's Shift-JIS name, decoded, matches the
    // box.
    QTRY_COMPARE_WITH_TIMEOUT(fromCp932(card(0).Name.str()), card1 + QStringLiteral("-typed"),
                              3000);
    EXPECT_EQ(item("mnuUndo")->text(), QStringLiteral("元に戻す：カードの編集(&U)"));
    EXPECT_EQ(name->text(), card1 + QStringLiteral("-typed")) << "the box is left as typed";
}

// Typing once stored is the catalogue's change: Ctrl+Z takes it back whole,
// box and card alike, at the first press.
TEST_F(UndoRedo, CtrlZAfterThePauseTakesBackTheStoredTyping) {
    openThreeCards();
    auto* name = control<QLineEdit>(*window_, "editName");
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("-typed"));
    QTRY_COMPARE_WITH_TIMEOUT(fromCp932(card(0).Name.str()), card1 + QStringLiteral("-typed"),
                              3000);
    // Storing the typing must not reset the box's cursor from the end of the text.
    EXPECT_EQ(name->cursorPosition(), name->text().size()) << "the cursor stays where it was";

    // A single press takes back the stored edit in both the card and the box.
    QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(card(0).Name, sj("カード1"));
    EXPECT_EQ(name->text(), card1);
    QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(name->text(), card1 + QStringLiteral("-typed"));
}

// The caption marks a catalogue that holds changes no save has written.
TEST_F(UndoRedo, TheCaptionMarksUnsavedChanges) {
    openThreeCards();
    const QString clean = title();
    EXPECT_FALSE(clean.endsWith(QStringLiteral(" *")));
    click("btnAddNew");
    EXPECT_EQ(title(), clean + QStringLiteral(" *"));
    run("Save1");
    EXPECT_EQ(title(), clean);
    // After the save the file holds the new card, so undoing it makes the catalogue differ from
    // the file again.
    run("mnuUndo");
    EXPECT_EQ(title(), clean + QStringLiteral(" *")) << "the file holds the new card";
    run("mnuRedo");
    // Redo returns to exactly what was saved, so the mark goes.
    EXPECT_EQ(title(), clean);
    EXPECT_TRUE(item("mnuUndo")->isEnabled()) << "a save keeps the history";
    takeMessages();
}

} // namespace
