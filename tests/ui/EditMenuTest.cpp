/*
 * Tests that the Edit menu's Cut, Copy and Paste items, and their Ctrl+X, Ctrl+C and Ctrl+V
 * shortcuts, act on whichever control has the focus and follow what the clipboard holds. The
 * EditMenu fixture focuses a named control and can select its text. It opens the menu as a popup
 * to read or trigger items, and reads back what the control shows. Parameterised suites build on
 * these helpers to check enabling, the routing of each item, the shortcuts, and the refusal of
 * pastes Shift-JIS cannot hold. Each test opens the window with openActive and sets the clipboard
 * before focusing, so the menu sees both when it opens.
 */
#include "tests/ui/ClipboardFixture.h"

#include "ui/encoding/Cp932.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace {

// Each case focuses one control; "cellEditor" is the main table's cell editor
// opened on cell (0, 1), "gridMainCateg" the grid with cells (0, 1) to (1, 2)
// selected. With select, the control's text is selected: the memo's first
// line, all of any other box.
class EditMenu : public ClipboardFixture {
protected:
    // Returns the widget that really holds the focus. For "cellEditor" that is the editor the grid
    // creates, not the grid itself, and callers pass it on to shownText and to event filters.
    QWidget* focusControl(const char* name, bool select) {
        TForm1& form = *window_;
        QWidget* focused = nullptr;
        // Both grid names share the setup: the grid is shown and cells (0, 1) to (1, 2) are
        // selected, so a current index exists before edit() opens an editor on it.
        if (std::string(name) == "cellEditor" || std::string(name) == "gridMainCateg") {
            auto* grid = showGrid("gridMainCateg");
            selectCells("gridMainCateg", 0, 1, 1, 2);
            focused = grid;
            if (std::string(name) == "cellEditor") {
                grid->edit(grid->currentIndex());
                // indexWidget returns the editor that edit() just opened on the current cell.
                focused = grid->indexWidget(grid->currentIndex());
            }
        } else {
            focused = control<QWidget>(form, name);
            // For editUser the grid is shown first, and tab 2 of pgSet is made current after the
            // outer page, so the box is visible when it is asked to take the focus.
            if (std::string(name) == "editUser")
                showGrid("gridMainCateg");
            // Makes current the pgMain page that contains the control; a widget on a hidden page
            // cannot take the focus, and the check below would fail.
            auto* pgMain = control<QTabWidget>(form, "pgMain");
            for (int page = 0; page < pgMain->count(); ++page)
                if (pgMain->widget(page)->isAncestorOf(focused))
                    pgMain->setCurrentIndex(page);
            if (std::string(name) == "editUser")
                control<QTabWidget>(form, "pgSet")->setCurrentIndex(2);
        }
        focused->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), focused) << name;
        if (!select)
            return focused;
        // Positions 0 to 5 select the memo's first line, "line1". The routing case therefore
        // expects a cut to leave "\nline2" behind.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) {
            QTextCursor cursor = memo->textCursor();
            cursor.setPosition(0);
            cursor.setPosition(5, QTextCursor::KeepAnchor);
            memo->setTextCursor(cursor);
        } else if (auto* box = qobject_cast<QLineEdit*>(focused)) {
            box->selectAll();
        } else if (auto* combo = qobject_cast<QComboBox*>(focused)) {
            // The selection of a combo box lives in its line edit, so the combo boxes named here
            // must be editable for lineEdit() to be non-null.
            combo->lineEdit()->selectAll();
        }
        return focused;
    }

    // What the control shows: a grid shows its cells (0, 1), (1, 1), (0, 2)
    // and (1, 2).
    QString shownText(const char* name, QWidget* focused) {
        // tableCell takes (column, row), so this loop reads (0, 1), (1, 1), (0, 2) and (1, 2). The
        // starting grid gives "A|a|B|b", with "A" as the top-left cell of the selection.
        if (std::string(name) == "gridMainCateg") {
            QStringList cells;
            for (int row : {1, 2})
                for (int column : {0, 1})
                    cells << fromCp932(tableCell("gridMainCateg", column, row));
            return cells.join('|');
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(focused))
            return memo->toPlainText();
        if (auto* box = qobject_cast<QLineEdit*>(focused))
            return box->text();
        if (auto* combo = qobject_cast<QComboBox*>(focused))
            return combo->currentText();
        // Any other control, such as gridList, yields an empty text, which is what the result-list
        // cases expect.
        return {};
    }

    // Opens the Edit menu as the user does and reads its items.
    std::pair<bool, bool> openedMenuState() {
        // The items are read while the popup is up, so the state checked is the one shown to the
        // user. Cut must always match Copy, so only Copy and Paste are returned.
        auto* menu = control<QMenu>(*window_, "Edit1");
        menu->popup(QPoint(0, 0));
        const std::pair<bool, bool> state{control<QAction>(*window_, "mnuCopy")->isEnabled(),
                                          control<QAction>(*window_, "mnuPaste")->isEnabled()};
        EXPECT_EQ(control<QAction>(*window_, "mnuCut")->isEnabled(), state.first);
        menu->hide();
        return state;
    }

    // Triggers the item only if it is enabled, as a click would; a disabled item leaves the
    // control and the clipboard as they were.
    void useItem(const char* item) {
        auto* menu = control<QMenu>(*window_, "Edit1");
        menu->popup(QPoint(0, 0));
        auto* action = control<QAction>(*window_, item);
        if (action->isEnabled())
            action->trigger();
        menu->hide();
    }
};

// The focused control, whether its text is selected and whether the clipboard holds text, followed
// by the expected enabling of Cut/Copy and of Paste.
struct EnablingCase {
    const char* focused;
    bool select;
    bool clipboardHoldsText;
    bool cutAndCopy;
    bool paste;
};

class EditMenuEnabling : public EditMenu, public testing::WithParamInterface<EnablingCase> {};

TEST_P(EditMenuEnabling, FollowsTheFocusedControlAndTheClipboard) {
    const EnablingCase& c = GetParam();
    openActive();
    if (c.clipboardHoldsText)
        setClipboardText(QStringLiteral("貼る"));
    focusControl(c.focused, c.select);
    // The menu is opened only after focusing, so its state reflects the control chosen above.
    const auto [cutAndCopy, paste] = openedMenuState();
    EXPECT_EQ(cutAndCopy, c.cutAndCopy);
    EXPECT_EQ(paste, c.paste);
    // Popping the menu up and hiding it must not leave the window without a focused widget.
    EXPECT_NE(QApplication::focusWidget(), nullptr) << "opening the menu keeps the focus";
}

// An empty editObtainDate selects nothing, so even with select set, Cut and Copy stay off.
// gridMainCateg without select still enables them, because its cell selection counts as a
// selection.
INSTANTIATE_TEST_SUITE_P(Cases, EditMenuEnabling,
                         testing::Values(EnablingCase{"Memo1", true, true, true, true},
                                         EnablingCase{"Memo1", false, false, false, false},
                                         EnablingCase{"editName", true, false, true, false},
                                         EnablingCase{"editCleaning", false, true, false, true},
                                         EnablingCase{"editObtainDate", true, true, false,
                                                      true}, // an empty box selects nothing
                                         EnablingCase{"gridMainCateg", false, false, true, false},
                                         EnablingCase{"gridMainCateg", false, true, true, true},
                                         EnablingCase{"cellEditor", true, true, true, true},
                                         EnablingCase{"editUser", false, false, false, false},
                                         EnablingCase{"cmbKind", true, true, true, true},
                                         EnablingCase{"cmbKind", false, false, false, false},
                                         EnablingCase{"cmbCond0", false, true, false, true},
                                         EnablingCase{"quickSearchBox", false, true, false, true},
                                         EnablingCase{"gridList", false, true, false, true},
                                         EnablingCase{"editUser", true, false, true, false}),
                         [](const auto& info) {
                             // Builds names such as "Memo1SelectedWithClipboardText". Every case's
                             // triple of control, select and clipboard must differ, since gtest
                             // needs distinct names.
                             const EnablingCase& c = info.param;
                             return std::string(c.focused) + (c.select ? "Selected" : "") +
                                    (c.clipboardHoldsText ? "WithClipboardText" : "");
                         });

struct RoutingCase {
    const char* name;
    const char* focused;
    const char* item;
    const char* clipboardBefore; // nullptr: no text on the clipboard
    const char* shownAfter;
    const char* clipboardAfter;
};

class EditMenuRouting : public EditMenu, public testing::WithParamInterface<RoutingCase> {};

// The text is always selected here, so each item acts on a selection: the memo's first line, a
// box's whole text, or the grid's cells.
TEST_P(EditMenuRouting, ActsOnTheFocusedControlOnly) {
    const RoutingCase& c = GetParam();
    openActive();
    if (c.clipboardBefore)
        setClipboardText(QString::fromUtf8(c.clipboardBefore));
    QWidget* focused = focusControl(c.focused, true);
    useItem(c.item);
    EXPECT_EQ(shownText(c.focused, focused), QString::fromUtf8(c.shownAfter));
    EXPECT_EQ(clipboardText(), QString::fromUtf8(c.clipboardAfter));
}

// For example, GridCutEmptiesTheTopLeftCellOnly cuts "A" from cell (0, 1). The grid reads "|a|B|b"
// and the clipboard "A", while the other three selected cells are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditMenuRouting,
    testing::Values(
        RoutingCase{"MemoCutMovesTheSelection", "Memo1", "mnuCut", nullptr, "\nline2", "line1"},
        RoutingCase{"MemoPasteReplacesTheSelection", "Memo1", "mnuPaste", "行", "行\nline2", "行"},
        RoutingCase{"EditBoxCopy", "editName", "mnuCopy", nullptr, "カード1", "カード1"},
        RoutingCase{"EditBoxPaste", "editName", "mnuPaste", "新品", "新品", "新品"},
        RoutingCase{"GridCopyTakesTheTopLeftCellOnly", "gridMainCateg", "mnuCopy", nullptr,
                    "A|a|B|b", "A"},
        RoutingCase{"GridCutEmptiesTheTopLeftCellOnly", "gridMainCateg", "mnuCut", nullptr,
                    "|a|B|b", "A"},
        RoutingCase{"GridPasteKeepsTabsAndLineBreaksInOneCell", "gridMainCateg", "mnuPaste",
                    "x\ty\r\nz", "x\ty\r\nz|a|B|b", "x\ty\r\nz"},
        RoutingCase{"ComboBoxPasteReplacesTheSelection", "cmbKind", "mnuPaste", "B", "B", "B"},
        RoutingCase{"ComboBoxCut", "cmbKind", "mnuCut", nullptr, "", "A"},
        RoutingCase{"UserBoxCopy", "editUser", "mnuCopy", nullptr, "利用者", "利用者"},
        RoutingCase{"CellEditorPaste", "cellEditor", "mnuPaste", "zzz", "zzz", "zzz"},
        RoutingCase{"ResultListPasteDoesNothing", "gridList", "mnuPaste", "zzz", "", "zzz"}),
    [](const auto& info) { return info.param.name; });

// Cell (3, 1) is empty. Copying it must still put text data on the clipboard, replacing "前" with
// an empty string, and Paste must stay enabled afterwards.
TEST_F(EditMenu, CopyOfAnEmptyCellLeavesAnEmptyTextThatCanStillBePasted) {
    openActive();
    setClipboardText(QStringLiteral("前"));
    auto* grid = showGrid("gridMainCateg");
    selectCells("gridMainCateg", 3, 1, 3, 1);
    grid->setFocus();
    useItem("mnuCopy");
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());
    EXPECT_EQ(clipboardText(), QString());
    EXPECT_TRUE(openedMenuState().second);
}

// Two pastes are refused: an emoji that Shift-JIS cannot hold, and a 256-character text. Cell (0,
// 1) keeps "A" both times, and then a plain text is stored as its Shift-JIS bytes.
TEST_F(EditMenu, AGridRefusesAPasteShiftJisCannotHoldOrACellCannotKeep) {
    openActive();
    auto* grid = showGrid("gridMainCateg");
    selectCells("gridMainCateg", 0, 1, 0, 1);
    grid->setFocus();
    for (const QString& refused : {QStringLiteral("シャツ😀"), QString(256, QChar('x'))}) {
        setClipboardText(refused);
        useItem("mnuPaste");
        EXPECT_EQ(tableCell("gridMainCateg", 0, 1), "A");
    }
    setClipboardText(QStringLiteral("シャツ"));
    useItem("mnuPaste");
    EXPECT_EQ(tableCell("gridMainCateg", 0, 1), sj("シャツ"));
}

// Counts the key presses of the three shortcuts that reach a control.
class ShortcutKeySpy : public QObject {
public:
    int reached = 0;

protected:
    // Counts presses of Ctrl with no other modifier, for KeyPress and ShortcutOverride alike. It
    // returns false, so the events still pass on and are only counted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::ControlModifier &&
                (key->key() == Qt::Key_X || key->key() == Qt::Key_C || key->key() == Qt::Key_V))
                ++reached;
        }
        return false;
    }
};

struct ShortcutCase {
    const char* name;
    const char* focused;
    bool select;
    Qt::Key key;
    const char* clipboardBefore;
    const char* shownAfter;
    const char* clipboardAfter;
};

class EditShortcut : public EditMenu, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(EditShortcut, RunsTheMenuCommandOnceAndNeverReachesTheControl) {
    const ShortcutCase& c = GetParam();
    openActive();
    if (c.clipboardBefore)
        setClipboardText(QString::fromUtf8(c.clipboardBefore));
    QWidget* focused = focusControl(c.focused, c.select);
    // For a line edit, or a combo box's line edit, with nothing selected, the cursor moves to the
    // end. A paste then appends, as in PasteOnce, where "カード1" plus "!" gives "カード1!".
    auto* line = qobject_cast<QLineEdit*>(focused);
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        line = combo->lineEdit();
    if (line && !c.select)
        line->end(false);
    ShortcutKeySpy spy;
    // The spy goes on the focused widget itself, so a zero count means the shortcut was consumed
    // before the control saw the key.
    focused->installEventFilter(&spy);
    QTest::keyClick(focused, c.key, Qt::ControlModifier);
    EXPECT_EQ(spy.reached, 0);
    EXPECT_EQ(shownText(c.focused, focused), QString::fromUtf8(c.shownAfter));
    EXPECT_EQ(clipboardText(), QString::fromUtf8(c.clipboardAfter));
}

// ComboBoxPaste appends "zzz" to "A" to give "Azzz". QuickSearchBoxCutWithoutSelectionDoesNothing
// leaves the empty box empty and keeps "前" on the clipboard.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditShortcut,
    testing::Values(
        ShortcutCase{"CopyWithoutSelectionDoesNothing", "editName", false, Qt::Key_C, "前",
                     "カード1", "前"},
        ShortcutCase{"CutWithSelection", "editName", true, Qt::Key_X, nullptr, "", "カード1"},
        ShortcutCase{"PasteOnce", "editName", false, Qt::Key_V, "!", "カード1!", "!"},
        ShortcutCase{"MemoCopy", "Memo1", true, Qt::Key_C, nullptr, "line1\nline2", "line1"},
        ShortcutCase{"ComboBoxPaste", "cmbKind", false, Qt::Key_V, "zzz", "Azzz", "zzz"},
        ShortcutCase{"ComboBoxCopy", "cmbKind", true, Qt::Key_C, "前", "A", "A"},
        ShortcutCase{"ComboBoxCut", "cmbKind", true, Qt::Key_X, "前", "", "A"},
        ShortcutCase{"ConditionBoxPaste", "cmbCond4", false, Qt::Key_V, "ブランド", "ブランド",
                     "ブランド"},
        ShortcutCase{"QuickSearchBoxPaste", "quickSearchBox", false, Qt::Key_V, "カード", "カード",
                     "カード"},
        ShortcutCase{"QuickSearchBoxCutWithoutSelectionDoesNothing", "quickSearchBox", false,
                     Qt::Key_X, "前", "", "前"},
        ShortcutCase{"UserBoxPaste", "editUser", false, Qt::Key_V, "様", "利用者様", "様"},
        ShortcutCase{"UserBoxCopy", "editUser", true, Qt::Key_C, "前", "利用者", "利用者"},
        ShortcutCase{"UserBoxCut", "editUser", true, Qt::Key_X, "前", "", "利用者"},
        ShortcutCase{"CellEditorPaste", "cellEditor", true, Qt::Key_V, "zzz", "zzz", "zzz"},
        ShortcutCase{"CellEditorCopy", "cellEditor", true, Qt::Key_C, "前", "A", "A"},
        ShortcutCase{"CellEditorCut", "cellEditor", true, Qt::Key_X, "前", "", "A"},
        ShortcutCase{"ResultListCopy", "gridList", false, Qt::Key_C, "前", "", "前"},
        ShortcutCase{"GridPaste", "gridMainCateg", false, Qt::Key_V, "x\ty", "x\ty|a|B|b", "x\ty"}),
    [](const auto& info) { return info.param.name; });

// A text Shift-JIS cannot hold is refused as a whole wherever it is pasted,
// with the reason at the box, and the box keeps its text.
class EditShortcutRefuses : public EditMenu, public testing::WithParamInterface<const char*> {};

// The paste goes through the shortcut with the whole text selected. The text must stay as it was,
// and the tooltip must give the reason.
TEST_P(EditShortcutRefuses, ATextShiftJisCannotHold) {
    openActive();
    setClipboardText(QStringLiteral("シャツ😀"));
    QWidget* focused = focusControl(GetParam(), true);
    const QString before = shownText(GetParam(), focused);
    QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shownText(GetParam(), focused), before);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("この文字はシフトJISで表せないため入力できません"));
    // The tooltip is hidden so that the next case does not see it as still visible.
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Cases, EditShortcutRefuses,
                         testing::Values("cmbKind", "cmbDisplay", "cmbCond8", "quickSearchBox",
                                         "editUser", "cellEditor", "editName"));

} // namespace
