/*
 * Covers how the card page takes input. The boxes are disabled with a hint while no card is shown,
 * and enabled once a catalogue or a new card exists. Filling boxes from a stored card keeps its
 * exact bytes and shows the start of long texts. A cell left mid-edit in the main category grid is
 * committed by a page change, the update button and the window close. typeIntoCell prepares that
 * unfinished edit; the tests then act on the window and read the catalogue or the saved file.
 */
#include "tests/ui/WindowFixture.h"

#include "core/ListTool.h"
#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

// The boxes and choice lists that take a card's texts, the colour box and
// the memo.
std::vector<QWidget*> cardBoxes(TForm1& form) {
    // Every widget that takes card input, so enabled state can be checked over all of them at
    // once.
    return {control<QLineEdit>(form, "editName"),       control<QLineEdit>(form, "editNumber"),
            control<QLineEdit>(form, "editID"),         control<QComboBox>(form, "cmbKind"),
            control<QComboBox>(form, "cmbSeason"),      control<QComboBox>(form, "cmbStorage"),
            control<QComboBox>(form, "cmbStatus"),      control<QComboBox>(form, "cmbObtain"),
            control<QComboBox>(form, "cmbBrand"),       control<QComboBox>(form, "cmbMaterial"),
            control<QComboBox>(form, "cmbRank"),        control<QComboBox>(form, "cmbCteg1"),
            control<QComboBox>(form, "cmbCteg2"),       control<QComboBox>(form, "cmbColor"),
            control<QLineEdit>(form, "editObtainDate"), control<QLineEdit>(form, "editPrice"),
            control<QLineEdit>(form, "editCleaning"),   control<QPlainTextEdit>(form, "Memo1")};
}

// The hint must be visible exactly when the boxes are disabled; isVisibleTo is used because the
// card tab itself may not be on screen.
void expectBoxesTakeInput(TForm1& form, bool expected) {
    for (QWidget* box : cardBoxes(form))
        EXPECT_EQ(box->isEnabled(), expected) << box->accessibleName().toStdString();
    EXPECT_EQ(control<QLabel>(form, "noCardHint")->isVisibleTo(control<QWidget>(form, "TabInput")),
              !expected);
}

using CardPageInput = WindowFixture;

TEST_F(CardPageInput, WhileNoCardIsShownTheBoxesTakeNoInputAndAHintSaysWhatToDo) {
    TForm1& form = open();
    QAbstractItemModel* mainTable = control<QTableView>(form, "gridMainCateg")->model();
    // A main category entry is typed and applied while the catalogue still has no card, so the
    // boxes must stay disabled through a settings update.
    mainTable->setData(mainTable->index(1, 0), QStringLiteral("A"));
    control<QPushButton>(form, "btnUpdateSetting")->click();
    auto* noCardHint = control<QLabel>(form, "noCardHint");
    auto* editName = control<QLineEdit>(form, "editName");
    expectBoxesTakeInput(form, false);
    EXPECT_TRUE(noCardHint->text().contains(QStringLiteral("新規データ")));
    // The label must be at least as tall as its wrapped text needs at its current width, or lines
    // of the hint would be cut off.
    EXPECT_GE(noCardHint->height(), noCardHint->heightForWidth(noCardHint->width()))
        << "the hint shows every line";
    // Keystrokes into a disabled box are dropped, so the name stays empty.
    QTest::keyClicks(editName, QStringLiteral("lost"));
    EXPECT_EQ(editName->text(), QString());

    // Adding a card enables every box and hides the hint, and typing then sticks.
    QTest::mouseClick(control<QPushButton>(form, "btnAddNew"), Qt::LeftButton);
    expectBoxesTakeInput(form, true);
    QTest::keyClicks(editName, QStringLiteral("kept"));
    EXPECT_EQ(editName->text(), QStringLiteral("kept"));

    // A Ctrl-only click deletes without asking, which removes the only card and returns the page
    // to its no-card state.
    QTest::mouseClick(control<QToolButton>(form, "SpeedButton1"), Qt::LeftButton,
                      Qt::ControlModifier);
    EXPECT_TRUE(form.catalogue().dispList.empty());
    expectBoxesTakeInput(form, false);
}

TEST_F(CardPageInput, AStartedCatalogueTakesInputAtOnce) {
    TForm1& form = openThreeCards();
    expectBoxesTakeInput(form, true);
}

TEST_F(CardPageInput, FillingBoxesFromACardIsNotTypingAndKeepsTheBytes) {
    Catalogue stored = threeCards();
    TCard& odd = *stored.cardList.item(1);
    // Byte sequences that do not round-trip through CP932 decoding; they must come back unchanged
    // because the boxes were never edited.
    odd.Name = "abc\x82";      // a lone lead byte
    odd.Kind = "\xa0x\xfd";    // bytes that decode to nothing
    odd.Memo = "\xfa\x4a\xa0"; // a duplicate code point and an undecodable byte
    writeDefaultFile(stored);
    TForm1& form = open();
    auto* btnGoNext = control<QToolButton>(form, "btnGoNext");
    // The window is activated and any leftover tooltip hidden, so the tooltip check sees only what
    // filling the second card's boxes raised.
    form.activateWindow();
    QToolTip::hideText();

    QTest::mouseClick(btnGoNext, Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("2 / 3"));
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    // Leaving card 1 stores it back from its boxes; the odd bytes must survive that store-back.
    QTest::mouseClick(btnGoNext, Qt::LeftButton);
    EXPECT_EQ(card(1).Name, "abc\x82");
    EXPECT_EQ(card(1).Kind, "\xa0x\xfd");
    EXPECT_EQ(card(1).Memo, "\xfa\x4a\xa0");
}

TEST_F(CardPageInput, AShownCardShowsTheStartOfEveryText) {
    Catalogue stored = threeCards();
    const std::string longText = sj("とても長い品名のジャケット、冬用、裏地つき、ポケット四つ");
    for (int i = 0; i < stored.cardList.count(); ++i) {
        TCard& card = *stored.cardList.item(i);
        // The same long text goes into both line edits and combos on every card.
        card.Name = card.Kind = card.Brand = card.Price = longText;
    }
    writeDefaultFile(stored);
    TForm1& form = open();
    // Two pages are checked: the card shown on opening and the one reached by Next, so both the
    // first fill and a refill reset the cursor.
    for (int page = 0; page < 2; ++page) {
        for (QLineEdit* box :
             {control<QLineEdit>(form, "editName"), control<QComboBox>(form, "cmbKind")->lineEdit(),
              control<QComboBox>(form, "cmbBrand")->lineEdit(),
              control<QLineEdit>(form, "editPrice")})
            EXPECT_EQ(box->cursorPosition(), 0) << box->text().toStdString();
        QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
    }
}

// Types into a cell of the main category table without pressing Enter.
QWidget* typeIntoCell(TForm1& form, int row, int column, const QString& text) {
    // The settings tab and its first sub-page must be current, and the window active, or the typed
    // keys would not reach the grid.
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, "TabSetting"));
    control<QTabWidget>(form, "pgSet")->setCurrentIndex(0);
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    QTableView* grid = control<QTableView>(form, "gridMainCateg");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    // Keys typed on the current cell open its editor; no Enter is sent, so the text is still
    // uncommitted when the function returns.
    QTest::keyClicks(grid, text);
    // An open editor is reported by indexWidget for the current index; a null result means no edit
    // is pending.
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    EXPECT_NE(editor, nullptr) << "the cell editor is open";
    return editor;
}

TEST_F(CardPageInput, ACellBeingEditedIsKeptByTheCloseAPageChangeAndTheUpdateButton) {
    const struct {
        const char* action;
        void (*act)(TForm1&);
    } cases[] = {
        {"page change",
         [](TForm1&) {
             // Ctrl+Tab is sent to whatever has focus, which is the open cell editor.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
         }},
        {"update button",
         [](TForm1& form) { control<QPushButton>(form, "btnUpdateSetting")->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        TForm1& form = openThreeCards();
        typeIntoCell(form, 2, 0, QStringLiteral("C"));
        c.act(form);
        // Grid row 2, column 0 is expected to land in mainTable.cell(0, 3) of the catalogue.
        EXPECT_EQ(form.catalogue().mainTable.cell(0, 3), "C");
        // After the action the editor must be closed, not merely committed.
        EXPECT_EQ(control<QTableView>(form, "gridMainCateg")
                      ->indexWidget(control<QTableView>(form, "gridMainCateg")->currentIndex()),
                  nullptr);
        // Each case closes its window so the next openThreeCards starts fresh.
        closeWindow();
    }
}

TEST_F(CardPageInput, ACellBeingEditedIsSavedAtTheClose) {
    TForm1& form = openThreeCards();
    typeIntoCell(form, 2, 0, QStringLiteral("C"));
    closeWindow();
    // The window is destroyed before the data file is read, so the check sees only what the close
    // wrote.
    window_.reset();
    Catalogue saved;
    loadCatalogue(dataFilePath(), saved);
    EXPECT_EQ(saved.mainTable.cell(0, 3), "C");
}

} // namespace
