/*
 * Checks the main window's keyboard commands. KeyboardCommands puts the focus on a named control
 * after turning to the page that holds it. ShortcutReaches runs a table of key sequences pressed
 * from different controls, with answers to message boxes or file dialogs arranged beforehand
 * through answerNext or FileDialogSeam, and then checks what the command did. MenuShows renders a
 * popped-up menu into TextPaintRecorder to see each shortcut painted beside its item. The last
 * test walks the menu bar recursively for duplicate access keys and shortcuts.
 */
#include "tests/ui/ClipboardFixture.h"

#include "storage/ProgramPaths.h"
#include "tests/ui/TextPaintRecorder.h"
#include "ui/platform/FileDialogSeam.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>

namespace {

// The exact text of the first question raised when a card is deleted.
const QString deleteQuestion =
    QStringLiteral("このカードを削除しますか？　削除後の復旧はできません");

class KeyboardCommands : public ClipboardFixture {
protected:
    // The page of that control shown and the focus in it, as the user leaves it.
    QWidget* focusOn(const char* name) {
        // A control on a hidden page cannot take the focus, so the page of pgMain that holds it is
        // shown first.
        QWidget* focused = control<QWidget>(*window_, name);
        auto* pgMain = control<QTabWidget>(*window_, "pgMain");
        for (int page = 0; page < pgMain->count(); ++page)
            if (pgMain->widget(page)->isAncestorOf(focused))
                pgMain->setCurrentIndex(page);
        // editUser sits on the third page of the inner pgSet tab widget, which must be shown as
        // well.
        if (std::string(name) == "editUser")
            control<QTabWidget>(*window_, "pgSet")->setCurrentIndex(2);
        focused->setFocus();
        // This check catches a control that was left hidden and so refused the focus.
        EXPECT_EQ(QApplication::focusWidget(), focused) << name;
        return focused;
    }

    QWidget* currentPage() { return control<QTabWidget>(*window_, "pgMain")->currentWidget(); }
    QWidget* page(const char* name) { return control<QWidget>(*window_, name); }
};

// Declared ahead so ShortcutCase can hold functions that take the test.
class ShortcutReaches;

// Each case presses its keys with the focus where a user typing would have
// it, a text box that takes many keys itself included, and checks that the
// command of the menu item ran.
struct ShortcutCase {
    const char* name;
    const char* focused;
    QKeySequence keys;
    // Left empty when the command raises nothing that needs an answer.
    std::function<void(ShortcutReaches&)> answer; // what the boxes and dialogs will answer
    std::function<void(ShortcutReaches&, TForm1&)> expect;
};

// The using declarations make these protected fixture members public, so the free helpers and the
// table's lambdas can call them.
class ShortcutReaches : public KeyboardCommands, public testing::WithParamInterface<ShortcutCase> {
public:
    using KeyboardCommands::currentPage;
    using KeyboardCommands::page;
    using KeyboardCommands::takeMessages;
    void answer(std::initializer_list<int> answers) { answerNext(answers); }
};

TEST_P(ShortcutReaches, ItsCommandFromAnyFocusedControl) {
    const ShortcutCase& c = GetParam();
    // The window must be active for its shortcuts to receive the key presses.
    TForm1& form = openActive();
    QWidget* focused = focusOn(c.focused);
    // Messages from start-up and any request left from an earlier test are cleared, so the checks
    // see only what this key press caused.
    takeMessages();
    FileDialogSeam::clear();
    if (c.answer)
        c.answer(*this);
    QTest::keySequence(focused, c.keys);
    c.expect(*this, form);
}

// Exactly one message must have been raised, with exactly this text.
void expectAsked(ShortcutReaches& test, const QString& question) {
    const auto messages = test.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, question);
}

void expectDialog(FileDialogRequest::Kind kind, const QString& title) {
    const auto request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->kind, kind);
    EXPECT_EQ(request->title, title);
}

void expectPage(ShortcutReaches& test, const char* name) {
    EXPECT_EQ(test.currentPage(), test.page(name));
}

const ShortcutCase shortcutCases[] = {
    {"NewCatalogue", "editName", QKeySequence(Qt::CTRL | Qt::Key_N),
     [](ShortcutReaches& test) { test.answer({mrCancel}); },
     [](ShortcutReaches& test, TForm1&) {
         // The comparison is exact, so the "\r\n" pairs and the full-width spaces must match as
         // written. Cancel at this question stops the new catalogue.
         expectAsked(test, QStringLiteral("新規作成前に現在のデータを名前をつけて保存することをお"
                                          "勧めします　\r\n\r\n　　名前をつけて保存しますか？"));
     }},
    {"Open", "Memo1", QKeySequence(Qt::CTRL | Qt::Key_O),
     [](ShortcutReaches&) { FileDialogSeam::setNextAnswer(std::nullopt); },
     [](ShortcutReaches&, TForm1&) {
         expectDialog(FileDialogRequest::Kind::open, QStringLiteral("データを開く"));
     }},
    {"Save", "quickSearchBox", QKeySequence(Qt::CTRL | Qt::Key_S),
     [](ShortcutReaches&) { EXPECT_FALSE(std::filesystem::exists(programFile(".bk1"))); },
     [](ShortcutReaches&, TForm1&) {
         EXPECT_FALSE(FileDialogSeam::lastRequest().has_value());
         EXPECT_TRUE(std::filesystem::exists(programFile(".bk1")));
     }},
    {"SaveAs", "cmbKind", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
     [](ShortcutReaches&) { FileDialogSeam::setNextAnswer(std::nullopt); },
     [](ShortcutReaches&, TForm1&) {
         expectDialog(FileDialogRequest::Kind::save, QStringLiteral("データを保存"));
     }},
    {"AddNewCard",
     "Memo1",
     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
     {},
     [](ShortcutReaches& test, TForm1& form) {
         // Three cards become four, and zero-based index 3 is the new last card, shown on the card
         // page with the name box focused.
         EXPECT_EQ(form.catalogue().cardList.count(), 4);
         EXPECT_EQ(form.catalogue().currentIndex, 3);
         EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(form, "editName"));
         expectPage(test, "TabInput");
     }},
    {"AddNewCardFromTheSearchPage",
     "quickSearchBox",
     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
     {},
     [](ShortcutReaches& test, TForm1& form) {
         expectPage(test, "TabInput");
         EXPECT_EQ(form.catalogue().cardList.count(), 4);
         EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QString());
         EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(form, "editName"));
     }},
    // The boxes delete a word with these keys; on the card page the card
    // is deleted, after both questions.
    {"DeleteCardFromATextBox", "editName", QKeySequence(Qt::CTRL | Qt::Key_Delete),
     [](ShortcutReaches& test) {
         // Both questions are answered OK, so the card is deleted: two messages, three cards
         // become two, and the next card is shown.
         test.answer({mrOk, mrOk});
     },
     [](ShortcutReaches& test, TForm1& form) {
         const auto messages = test.takeMessages();
         ASSERT_EQ(messages.size(), 2u);
         EXPECT_EQ(messages[0].text, deleteQuestion);
         EXPECT_EQ(form.catalogue().cardList.count(), 2);
         EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード2"));
     }},
    {"DeleteCardCancelled", "cmbKind", QKeySequence(Qt::CTRL | Qt::Key_Delete),
     [](ShortcutReaches& test) { test.answer({mrCancel}); },
     [](ShortcutReaches& test, TForm1& form) {
         // Cancel at the first question ends the delete, so there is no second message and all
         // three cards stay.
         expectAsked(test, deleteQuestion);
         EXPECT_EQ(form.catalogue().cardList.count(), 3);
         EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード1"));
     }},
    {"CardPage",
     "editUser",
     QKeySequence(Qt::CTRL | Qt::Key_1),
     {},
     [](ShortcutReaches& test, TForm1&) { expectPage(test, "TabInput"); }},
    {"SearchPage",
     "Memo1",
     QKeySequence(Qt::CTRL | Qt::Key_2),
     {},
     [](ShortcutReaches& test, TForm1&) { expectPage(test, "TabDisply"); }},
    {"SettingsPage",
     "quickSearchBox",
     QKeySequence(Qt::CTRL | Qt::Key_3),
     {},
     [](ShortcutReaches& test, TForm1&) { expectPage(test, "TabSetting"); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, ShortcutReaches, testing::ValuesIn(shortcutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the card page by the keys stores the card as a click on a tab does.
TEST_F(KeyboardCommands, TurningThePageByTheKeysStoresTheCardTyped) {
    TForm1& form = openActive();
    // selectAll makes the typed text replace the name. Ctrl+2 must store it before turning the
    // page. The comparison with plain "typed" holds because ASCII bytes are the same in CP932.
    auto* name = qobject_cast<QLineEdit*>(focusOn("editName"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("typed"));
    QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_2));
    EXPECT_EQ(currentPage(), page("TabDisply"));
    EXPECT_EQ(form.catalogue().cardList.item(0)->Name, "typed");
}

// Elsewhere Ctrl+Delete is the text's own, and no card goes.
TEST_F(KeyboardCommands, DeletingACardTakesTheCardPageAndACardShown) {
    TForm1& form = openActive();
    auto* user = qobject_cast<QLineEdit*>(focusOn("editUser"));
    // The cursor at 0 makes Ctrl+Delete remove the first word, leaving text that still ends in
    // "rest".
    user->setText(QStringLiteral("word rest"));
    user->setCursorPosition(0);
    QTest::keySequence(user, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(form.catalogue().cardList.count(), 3);
    EXPECT_NE(user->text(), QStringLiteral("word rest"));
    EXPECT_TRUE(user->text().endsWith(QStringLiteral("rest")));

    auto* menu = control<QMenu>(form, "Card1");
    auto* item = control<QAction>(form, "mnuDeleteCard");
    // The menu is popped up so that any state set when it is shown is in place before the item is
    // checked.
    menu->popup(QPoint(0, 0));
    EXPECT_FALSE(item->isEnabled());
    menu->hide();

    focusOn("editName");
    // Six OKs cover three deletions of two questions each.
    answerNext({mrOk, mrOk, mrOk, mrOk, mrOk, mrOk});
    for (int i = 0; i < 3; ++i) {
        // The focus is read again before each press, because a deletion can move it.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keySequence(focused, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    }
    EXPECT_TRUE(form.catalogue().cardList.empty());
    EXPECT_EQ(takeMessages().size(), 6u);
    menu->popup(QPoint(0, 0));
    EXPECT_FALSE(item->isEnabled());
    menu->hide();
    QWidget* focused = QApplication::focusWidget();
    // With no card left, the press goes to the form if nothing holds the focus, and it must raise
    // nothing.
    QTest::keySequence(focused ? focused : &form, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(KeyboardCommands, TheNewCardButtonLeavesTheFocusOnTheName) {
    TForm1& form = openActive();
    auto* button = qobject_cast<QPushButton*>(focusOn("btnAddNew"));
    // Space presses the focused button, adding a card.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(form.catalogue().cardList.count(), 4);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(form, "editName"));
}

// Every shortcut is shown beside its item, as the menu paints it.
struct ShownShortcut {
    const char* menu;
    const char* item;
    QKeySequence keys;
};

class MenuShows : public KeyboardCommands, public testing::WithParamInterface<ShownShortcut> {};

TEST_P(MenuShows, TheShortcutBesideItsItem) {
    const ShownShortcut& c = GetParam();
    TForm1& form = openActive();
    auto* menu = control<QMenu>(form, c.menu);
    EXPECT_EQ(control<QAction>(form, c.item)->shortcut(), c.keys);
    menu->popup(QPoint(0, 0));
    // The recorder is sized to the menu and collects the texts painted while the menu renders into
    // it.
    TextPaintRecorder screen(menu->size());
    menu->render(&screen);
    menu->hide();
    // NativeText is the form the platform shows beside menu items.
    EXPECT_TRUE(screen.texts().contains(c.keys.toString(QKeySequence::NativeText)))
        << screen.texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuShows,
    testing::Values(
        ShownShortcut{"File1", "New1", QKeySequence(Qt::CTRL | Qt::Key_N)},
        ShownShortcut{"File1", "Open1", QKeySequence(Qt::CTRL | Qt::Key_O)},
        ShownShortcut{"File1", "Save1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        ShownShortcut{"File1", "SaveAs1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        ShownShortcut{"Card1", "mnuAddNew", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        ShownShortcut{"Card1", "mnuDeleteCard", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        ShownShortcut{"View1", "mnuPageInput", QKeySequence(Qt::CTRL | Qt::Key_1)},
        ShownShortcut{"View1", "mnuPageDisply", QKeySequence(Qt::CTRL | Qt::Key_2)},
        ShownShortcut{"View1", "mnuPageSetting", QKeySequence(Qt::CTRL | Qt::Key_3)}),
    [](const auto& info) { return std::string(info.param.item); });

QChar accessKeyOf(const QString& caption) {
    // The key is the character after the first '&', upper-cased, so "開く(&O)..." gives 'O'. A
    // caption with no '&', or with '&' as its last character, gives a null QChar and is skipped.
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toUpper() : QChar();
}

// Within one menu, and along the menu bar, a key picks one item only; and no
// two items of the window answer the same shortcut.
TEST_F(KeyboardCommands, AccessKeysAreUniqueInEachMenuAndShortcutsInTheWindow) {
    TForm1& form = openActive();
    QStringList shortcuts;
    // A std::function lets the lambda call itself for submenus. keys is local to each item list,
    // so access keys must be unique within one menu or along the menu bar. shortcuts is shared, so
    // each shortcut must be unique across the whole window.
    std::function<void(const QList<QAction*>&, const QString&)> check =
        [&](const QList<QAction*>& items, const QString& where) {
            QList<QChar> keys;
            for (const QAction* item : items) {
                if (item->isSeparator())
                    continue;
                const QChar key = accessKeyOf(item->text());
                if (!key.isNull()) {
                    EXPECT_FALSE(keys.contains(key))
                        << where.toStdString() << ": " << item->text().toStdString();
                    keys << key;
                }
                for (const QKeySequence& shortcut : item->shortcuts()) {
                    const QString keysText = shortcut.toString();
                    EXPECT_FALSE(shortcuts.contains(keysText)) << keysText.toStdString();
                    shortcuts << keysText;
                }
                if (item->menu())
                    check(item->menu()->actions(), item->text());
            }
        };
    check(form.menuBar()->actions(), QStringLiteral("menu bar"));
    // The total fixes the number of shortcuts in the window, so adding or removing one means
    // changing this count.
    EXPECT_EQ(shortcuts.size(), 15);
}

} // namespace
