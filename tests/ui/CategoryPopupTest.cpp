/*
 * Drives the category grids' right-click popup as a user would, and checks its effects on the
 * catalogue tables, the clipboard and the message boxes. The CategoryPopup fixture builds
 * synthetic mouse events, sends them to the right viewport, triggers a popup item and hides the
 * popup again. Parameterised suites cover three things: which presses open the popup, how insert
 * and delete move a kind together with its code while other columns move alone, and how paste
 * splits clipboard text at tabs. Each test opens a catalogue and shows the grid before pressing,
 * because points are measured on the visible view.
 */
#include "tests/ui/ClipboardFixture.h"

#include "ui/common/ClipboardText.h"
#include "ui/encoding/Cp932.h"
#include "ui/settingspage/CategoryGridRows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace {

// The grid used is the main table of the three-card catalogue: kinds A, B in
// column 0 and their codes a, b in column 1.
class CategoryPopup : public ClipboardFixture {
protected:
    // The view is looked up by object name on each call, so it always follows the window the
    // fixture currently holds.
    QTableView* grid() { return control<QTableView>(*window_, "gridMainCateg"); }
    QMenu* popup() { return control<QMenu>(*window_, "PopupMenu1"); }

    // Turns a grid row into a point in viewport coordinates. Row 0 is the heading row and lies in
    // the header: the point is 10 pixels into that column's section and halfway down the header.
    // Other rows use the centre of the cell's visual rectangle. For example, column 2, row 0 gives
    // the header x of section 2 plus 10.
    QPoint cellPoint(int column, int row) {
        if (row == 0) {
            const QHeaderView* header = grid()->horizontalHeader();
            return QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2);
        }
        return grid()->visualRect(cellIndex("gridMainCateg", column, row)).center();
    }

    // A press as the mouse gives it: on the heading row through the header.
    void press(QPoint at, bool heading, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers, QEvent::Type type = QEvent::MouseButtonPress) {
        // The point is in the coordinates of the chosen viewport, and that same widget maps it to
        // the global position the event carries. Sending a heading point to the cell viewport
        // would hit a different spot.
        QWidget* area = heading ? grid()->horizontalHeader()->viewport() : grid()->viewport();
        QMouseEvent event(type, at, area->mapToGlobal(at), button, held, modifiers);
        // sendEvent delivers synchronously, so the popup's state can be checked as soon as this
        // returns.
        QApplication::sendEvent(area, &event);
    }

    // A plain right press: the right button is both the one pressed and the only one held, there
    // is no modifier, and row 0 is routed through the header.
    void rightPress(int column, int row) {
        press(cellPoint(column, row), row == 0, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    }

    // Opens the popup on a cell and chooses an item, as the user does.
    void choose(int column, int row, const char* item) {
        rightPress(column, row);
        // EXPECT rather than ASSERT, so the item is still looked up and the popup hidden even if
        // it failed to open.
        EXPECT_TRUE(popup()->isVisible());
        auto* action = control<QAction>(*window_, item);
        // A disabled item is not triggered, just as a user could not choose it.
        if (action->isEnabled())
            action->trigger();
        // Closes the popup so the next press starts with it hidden.
        popup()->hide();
    }

    // The main table's row count includes the heading row 0, so element 1 of the result is the
    // first entry row.
    std::vector<std::string> column(int column) {
        std::vector<std::string> cells;
        const int rows = form().catalogue().mainTable.rowCount();
        for (int row = 0; row < rows; ++row)
            cells.push_back(tableCell("gridMainCateg", column, row));
        return cells;
    }

    TForm1& form() { return *window_; }

    std::optional<CellRun> selection() { return selectedRun(grid()); }
};

// One way of pressing a button on a cell; opens says whether the popup should appear afterwards.
struct PressCase {
    const char* name;
    Qt::MouseButton button;
    Qt::MouseButtons held;
    Qt::KeyboardModifiers modifiers;
    QEvent::Type type;
    bool opens;
};

class PopupOpening : public CategoryPopup, public testing::WithParamInterface<PressCase> {};

TEST_P(PopupOpening, OnlyAPlainRightPressOpensItOnTheClickedCellAlone) {
    const PressCase& c = GetParam();
    openActive();
    showGrid("gridMainCateg");
    // Selects a range around the pressed cell first, so the test can tell whether the press
    // replaced the selection.
    selectCells("gridMainCateg", 0, 1, 1, 2);
    press(cellPoint(1, 1), false, c.button, c.held, c.modifiers, c.type);
    EXPECT_EQ(popup()->isVisible(), c.opens);
    if (c.button == Qt::RightButton) {
        EXPECT_EQ(QApplication::focusWidget(), grid()) << "any right press focuses the grid";
        // An opened popup leaves only the pressed cell selected. Any other right press keeps the
        // earlier range, which selectedRun reports as {0, 1, 1}.
        const CellRun expected = c.opens ? CellRun{1, 1, 1} : CellRun{0, 1, 1};
        EXPECT_EQ(selection(), expected) << "only an opened popup moves the selection";
    }
    // Hiding is harmless when the popup never opened, and it keeps one case from leaking into the
    // next.
    popup()->hide();
}

// Only the first case opens the popup. A modifier, a second held button, a double-click event or a
// non-right button keeps it closed. The lambda names each instance after its case, e.g.
// RightWithCtrl.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupOpening,
    testing::Values(PressCase{"RightAlone", Qt::RightButton, Qt::RightButton, Qt::NoModifier,
                              QEvent::MouseButtonPress, true},
                    PressCase{"RightWithCtrl", Qt::RightButton, Qt::RightButton,
                              Qt::ControlModifier, QEvent::MouseButtonPress, false},
                    PressCase{"RightWithShift", Qt::RightButton, Qt::RightButton, Qt::ShiftModifier,
                              QEvent::MouseButtonPress, false},
                    PressCase{"RightWithAlt", Qt::RightButton, Qt::RightButton, Qt::AltModifier,
                              QEvent::MouseButtonPress, false},
                    PressCase{"RightWhileLeftHeld", Qt::RightButton,
                              Qt::LeftButton | Qt::RightButton, Qt::NoModifier,
                              QEvent::MouseButtonPress, false},
                    PressCase{"RightDoubleClick", Qt::RightButton, Qt::RightButton, Qt::NoModifier,
                              QEvent::MouseButtonDblClick, false},
                    PressCase{"Left", Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
                              QEvent::MouseButtonPress, false},
                    PressCase{"Middle", Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier,
                              QEvent::MouseButtonPress, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(CategoryPopup, OpensBelowThePointTakenThroughTheWindowsClientAreaAndAsksThere) {
    openActive();
    showGrid("gridMainCateg");
    // Text is placed on the clipboard first, so the last check can show that refusing the delete
    // leaves the clipboard alone.
    setClipboardText(QStringLiteral("前"));
    const QPoint inViewport = cellPoint(0, 2);
    const QPoint inGrid = grid()->viewport()->mapTo(grid(), inViewport);
    // The reference point is the grid-relative point added to the global origin of the pgMain tab
    // widget, not to the grid's own origin.
    const QPoint stored = inGrid + control<QTabWidget>(form(), "pgMain")->mapToGlobal(QPoint(0, 0));
    rightPress(0, 2);
    ASSERT_TRUE(popup()->isVisible());
    // The popup is expected 90 pixels below that reference point, and the confirmation box is
    // expected at the same place.
    EXPECT_EQ(popup()->pos(), stored + QPoint(0, 90));
    // Queues No for the coming question, so the delete is refused.
    answerNext({mrNo});
    control<QAction>(form(), "popLineDelete")->trigger();
    popup()->hide();

    const std::vector<MessageRequest> boxes = takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    // Row 2 holds kind B with code b, so the question names that pair.
    EXPECT_EQ(boxes[0].text, QStringLiteral("種別 : B\r\n識別記号 : b\r\n\r\n   この種別と識別"
                                            "記号を削除していいですか？\r\n   （ほかの列はそのま"
                                            "まです）"));
    EXPECT_EQ(boxes[0].type, MsgType::confirmation);
    EXPECT_EQ(boxes[0].buttons, MsgButton::yes | MsgButton::no);
    EXPECT_EQ(QPoint(boxes[0].x, boxes[0].y), stored + QPoint(0, 90));
    EXPECT_EQ(tableCell("gridMainCateg", 0, 2), "B") << "No deletes nothing";
    EXPECT_EQ(clipboardText(), QStringLiteral("前"));
}

// Row commands on tables whose rows 1 and 2 hold: main A a 春 / B b 夏;
// extended 購入 X / 頂き物 (empty). In the main table a kind and its code are
// one entry; every other column is a list of its own.
struct RowCommandCase {
    const char* name;
    const char* grid;
    const char* item;
    int column;
    int row;
    std::vector<std::vector<const char*>> rows; // rows 1 to 3, columns 0 to 2, afterwards
    // Expected clipboard text afterwards; for example, deleting kind A with its code leaves A and
    // a as two tab-ended pieces.
    const char* clipboard;
    const char* question; // the delete question; nullptr for none
    const char* kind;     // typed on a new card, which then shows nextId
    const char* nextId;
};

class RowCommand : public CategoryPopup, public testing::WithParamInterface<RowCommandCase> {};

TEST_P(RowCommand, MovesAKindWithItsCodeAndEveryOtherColumnAlone) {
    const RowCommandCase& c = GetParam();
    openActive();
    // Fills the tables to match the layout described above the case struct: column 2 of the main
    // table, plus columns 0 and 1 of the extended table.
    setTableCell("gridMainCateg", 2, 1, QStringLiteral("春"));
    setTableCell("gridMainCateg", 2, 2, QStringLiteral("夏"));
    setTableCell("gridExpCateg", 0, 1, QStringLiteral("購入"));
    setTableCell("gridExpCateg", 1, 1, QStringLiteral("X"));
    setTableCell("gridExpCateg", 0, 2, QStringLiteral("頂き物"));
    showGrid(c.grid);
    // Queues Yes for a delete question. Insert cases raise no box, which the message count check
    // confirms.
    answerNext({mrYes});
    auto* view = control<QTableView>(form(), c.grid);
    const QPoint at = view->visualRect(cellIndex(c.grid, c.column, c.row)).center();
    // The press is built inline because the grid varies by case, while the fixture's helpers all
    // work on gridMainCateg.
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    ASSERT_TRUE(popup()->isVisible());
    control<QAction>(form(), c.item)->trigger();
    popup()->hide();

    const std::vector<MessageRequest> boxes = takeMessages();
    ASSERT_EQ(boxes.size(), c.question ? 1u : 0u);
    if (c.question) {
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.question));
    }
    // Checks rows 1 to 3 of columns 0 to 2 against the case, passing each expected cell through sj
    // before comparing.
    for (int row = 1; row <= 3; ++row)
        for (int column = 0; column <= 2; ++column)
            EXPECT_EQ(tableCell(c.grid, column, row), sj(c.rows[row - 1][column]))
                << "cell " << column << ", " << row;
    EXPECT_EQ(clipboardText(), QString::fromUtf8(c.clipboard));

    // Then checks the input card. No is queued for a box the new card may raise, a new card is
    // added and kind B is typed. The ID field must then show b - 2, which shows that B stayed
    // paired with b through the move.
    answerNext({mrNo});
    control<QTabWidget>(form(), "pgMain")->setCurrentWidget(control<QWidget>(form(), "TabInput"));
    QTest::mouseClick(control<QPushButton>(form(), "btnAddNew"), Qt::LeftButton);
    auto* cmbKind = control<QComboBox>(form(), "cmbKind");
    // Clears the combo's edit first, so the typed kind stands alone.
    cmbKind->lineEdit()->clear();
    QTest::keyClicks(cmbKind->lineEdit(), QString::fromUtf8(c.kind));
    EXPECT_EQ(control<QLineEdit>(form(), "editID")->text(), QString::fromUtf8(c.nextId));
}

// The delete question for row 1 of the main table, shared by both cases that delete the
// kind-and-code entry.
const char* const kindQuestion = "種別 : A\r\n識別記号 : a\r\n\r\n"
                                 "   この種別と識別記号を削除していいですか？\r\n"
                                 "   （ほかの列はそのままです）";

// Every case presses row 1. On the main table, columns 0 and 1 move as a pair, so insert or delete
// on either gives the same rows, while column 2 moves alone. On the extended table only the
// pressed column moves: an insert at column 0 pushes 購入 and 頂き物 down and leaves X in row 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowCommand,
    testing::Values(
        RowCommandCase{"InsertOnAKindMovesItsCode",
                       "gridMainCateg",
                       "popLineInsert",
                       0,
                       1,
                       {{"", "", "春"}, {"A", "a", "夏"}, {"B", "b", ""}},
                       "",
                       nullptr,
                       "B",
                       "b - 2"},
        RowCommandCase{"InsertOnACodeMovesItsKind",
                       "gridMainCateg",
                       "popLineInsert",
                       1,
                       1,
                       {{"", "", "春"}, {"A", "a", "夏"}, {"B", "b", ""}},
                       "",
                       nullptr,
                       "B",
                       "b - 2"},
        RowCommandCase{"InsertOnASeasonMovesOnlyTheSeasons",
                       "gridMainCateg",
                       "popLineInsert",
                       2,
                       1,
                       {{"A", "a", ""}, {"B", "b", "春"}, {"", "", "夏"}},
                       "",
                       nullptr,
                       "B",
                       "b - 2"},
        RowCommandCase{"DeleteOnAKindTakesItsCode",
                       "gridMainCateg",
                       "popLineDelete",
                       0,
                       1,
                       {{"B", "b", "春"}, {"", "", "夏"}, {"", "", ""}},
                       "A\ta\t",
                       kindQuestion,
                       "B",
                       "b - 2"},
        RowCommandCase{"DeleteOnACodeTakesItsKind",
                       "gridMainCateg",
                       "popLineDelete",
                       1,
                       1,
                       {{"B", "b", "春"}, {"", "", "夏"}, {"", "", ""}},
                       "A\ta\t",
                       kindQuestion,
                       "B",
                       "b - 2"},
        RowCommandCase{"DeleteOnASeasonTakesOnlyThatSeason",
                       "gridMainCateg",
                       "popLineDelete",
                       2,
                       1,
                       {{"A", "a", "夏"}, {"B", "b", ""}, {"", "", ""}},
                       "春\t",
                       "季節 : 春\r\n\r\n   この値を「季節」の列から削除していいですか？\r\n"
                       "   （ほかの列はそのままです）",
                       "B",
                       "b - 2"},
        RowCommandCase{"InsertInTheExtendedTableMovesOneColumn",
                       "gridExpCateg",
                       "popLineInsert",
                       0,
                       1,
                       {{"", "X", ""}, {"購入", "", ""}, {"頂き物", "", ""}},
                       "",
                       nullptr,
                       "B",
                       "b - 2"},
        RowCommandCase{"DeleteInTheExtendedTableTakesOneValue",
                       "gridExpCateg",
                       "popLineDelete",
                       0,
                       1,
                       {{"頂き物", "X", ""}, {"", "", ""}, {"", "", ""}},
                       "購入\t",
                       "入手方法 : 購入\r\n\r\n   この値を「入手方法」の列から削除していいです"
                       "か？\r\n   （ほかの列はそのままです）",
                       "B",
                       "b - 2"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CategoryPopup, DeleteOnTheLastRowEmptiesItWithoutMovingAnything) {
    openActive();
    showGrid("gridMainCateg");
    // rowCount counts the heading row too, so rowCount() - 1 is the last entry row in grid rows.
    const int lastRow = form().catalogue().mainTable.rowCount() - 1;
    // Scrolls down so the last row has a visible rectangle to fill and press.
    grid()->scrollToBottom();
    setTableCell("gridMainCateg", 0, lastRow, QStringLiteral("末"));
    choose(0, lastRow, "popLineDelete");
    EXPECT_EQ(tableCell("gridMainCateg", 0, lastRow), "");
    // With no row below to pull up, the row is only emptied and the count stays the same. The
    // clipboard gets the kind and its empty code as two tab-ended pieces.
    EXPECT_EQ(form().catalogue().mainTable.rowCount(), lastRow + 1);
    EXPECT_EQ(tableCell("gridMainCateg", 0, 1), "A");
    EXPECT_EQ(clipboardText(), QStringLiteral("末\t\t")) << "the kind with its empty code";
}

TEST_F(CategoryPopup, InsertPushesTheClickedColumnDownAndGrowsOnlyWhenTheLastRowHoldsText) {
    openActive();
    showGrid("gridMainCateg");
    const int rows = form().catalogue().mainTable.rowCount();
    choose(0, 1, "popLineInsert");
    EXPECT_EQ(form().catalogue().mainTable.rowCount(), rows) << "the last row was empty";
    EXPECT_EQ(column(0)[1], "");
    EXPECT_EQ(column(0)[2], "A");
    EXPECT_EQ(column(0)[3], "B");
    EXPECT_EQ(tableCell("gridMainCateg", 1, 2), "a") << "the code goes with its kind";

    // Text in column 5 of the last row makes that row non-empty, so the next insert in column 0
    // must grow the table even though column 0's own last cell is empty.
    grid()->scrollToBottom();
    setTableCell("gridMainCateg", 5, rows - 1, QStringLiteral("末"));
    // Scrolls back so row 2 can be pressed.
    grid()->scrollToTop();
    choose(0, 2, "popLineInsert");
    EXPECT_EQ(form().catalogue().mainTable.rowCount(), rows + 1);
    EXPECT_EQ(column(0)[3], "A");
    EXPECT_EQ(column(0)[4], "B");
    // Column 5 is untouched because only column 0 and its code column move.
    EXPECT_EQ(tableCell("gridMainCateg", 5, rows - 1), sj("末"));
    EXPECT_EQ(grid()->model()->rowCount(), rows) << "the grid shows the new row";
}

// A heading is not a row of the table: it can be copied but nothing is
// inserted, deleted or pasted there.
TEST_F(CategoryPopup, OnAHeadingOnlyCopyActs) {
    openActive();
    showGrid("gridMainCateg");
    // A copy of the whole main table, to compare against after the heading presses.
    const CategoryTable before = form().catalogue().mainTable;
    rightPress(2, 0);
    EXPECT_TRUE(popup()->isVisible());
    // A right press on heading 2 selects that heading cell alone.
    EXPECT_EQ(selection(), (CellRun{2, 0, 2}));
    popup()->hide();
    // Tab-ended text is put on the clipboard, so paste would have something to write if it acted
    // on a heading.
    setClipboardText(QStringLiteral("x\ty\t"));
    for (const char* item : {"popLineInsert", "popLineDelete", "popLinePaste"})
        choose(0, 0, item);
    EXPECT_EQ(form().catalogue().mainTable, before);
    EXPECT_TRUE(takeMessages().empty()) << "no deletion is offered";
    choose(0, 0, "popLineCopy");
    // Copy on heading 0 yields the heading text ended by one tab.
    EXPECT_EQ(clipboardText(), QStringLiteral("種別\t"));
}

TEST_F(CategoryPopup, CopyOfAnEmptyCellGivesOneTab) {
    openActive();
    showGrid("gridMainCateg");
    // Column 3 of row 1 starts empty, yet copy still ends the piece with a tab.
    choose(3, 1, "popLineCopy");
    EXPECT_EQ(clipboardText(), QStringLiteral("\t"));
}

// One clipboard text pasted into row 1, and the expected contents of that row's six columns
// afterwards.
struct PasteCase {
    const char* name;
    const char* text;
    int column;
    std::vector<const char*> row; // columns 0 to 5 of row 1 afterwards
};

class PopupPaste : public CategoryPopup, public testing::WithParamInterface<PasteCase> {};

TEST_P(PopupPaste, SplitsTheClipboardTextAtTabsIntoTheClickedRow) {
    const PasteCase& c = GetParam();
    openActive();
    showGrid("gridMainCateg");
    setClipboardText(QString::fromUtf8(c.text));
    choose(c.column, 1, "popLinePaste");
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(tableCell("gridMainCateg", column, 1), sj(c.row[column])) << column;
    // Paste never starts a new row, so row 2 still holds B even when the text contains a line
    // break.
    EXPECT_EQ(tableCell("gridMainCateg", 0, 2), "B") << "no new row is started";
}

// Each tab-ended piece fills one column, going right from the pressed one. Text after the last tab
// is dropped, so text with no tab changes nothing. A CR LF inside a piece stays in its cell.
// Pieces past column 5 are dropped: five pieces at column 4 fill columns 4 and 5 with 1 and 2. If
// any piece cannot be held in Shift JIS, nothing is pasted.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupPaste,
    testing::Values(
        PasteCase{"TabEndedPieces", "夏\t冬\t", 2, {"A", "a", "夏", "冬", "", ""}},
        PasteCase{"TextAfterTheLastTabIsDropped", "p\tq", 2, {"A", "a", "p", "", "", ""}},
        PasteCase{"NoTabChangesNothing", "p", 0, {"A", "a", "", "", "", ""}},
        PasteCase{"LineBreaksStayInTheCell", "p\tq\r\nr\t", 2, {"A", "a", "p", "q\r\nr", "", ""}},
        PasteCase{"PiecesBeyondTheLastColumnAreDropped",
                  "1\t2\t3\t4\t5\t",
                  4,
                  {"A", "a", "", "", "1", "2"}},
        PasteCase{
            "ShiftJisCannotHoldItSoNothingIsPasted", "p\t😀\t", 2, {"A", "a", "", "", "", ""}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CategoryPopup, PasteIsOfferedWheneverTheClipboardHoldsTextEvenAnEmptyOne) {
    openActive();
    showGrid("gridMainCateg");
    auto* paste = control<QAction>(form(), "popLinePaste");
    // The first pass sets nothing and relies on the fixture's starting clipboard holding no text;
    // the later passes set an empty string and then x.
    for (const auto& [content, offered] : std::initializer_list<std::pair<const char*, bool>>{
             {nullptr, false}, {"", true}, {"x", true}}) {
        if (content)
            setClipboardText(QString::fromUtf8(content));
        rightPress(0, 1);
        EXPECT_EQ(paste->isEnabled(), offered) << (content ? content : "no text");
        for (const char* always : {"popLineInsert", "popLineDelete", "popLineCopy"})
            EXPECT_TRUE(control<QAction>(form(), always)->isEnabled());
        popup()->hide();
    }
}

TEST_F(CategoryPopup, ARightPressOutsideEveryCellOpensNothingAndChangesNothing) {
    open(); // a table of four empty entry rows leaves room below them
    // Activates the window and waits for it, since this test opens with open rather than
    // openActive.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    showGrid("gridMainCateg");
    selectCells("gridMainCateg", 1, 2, 1, 2);
    const CategoryTable before = form().catalogue().mainTable;
    // 40 pixels below the centre of the last entry row, in the empty area under the rows.
    const QPoint belowLastRow = cellPoint(0, before.rowCount() - 1) + QPoint(0, 40);
    const QHeaderView* header = grid()->horizontalHeader();
    // 5 pixels right of the last heading's end. The assert keeps this point inside the header
    // viewport, so the press really reaches the header.
    const QPoint rightOfLastHeading(header->sectionViewportPosition(5) + header->sectionSize(5) + 5,
                                    header->height() / 2);
    ASSERT_LT(rightOfLastHeading.x(), header->viewport()->width());
    press(belowLastRow, false, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    press(rightOfLastHeading, true, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    EXPECT_FALSE(popup()->isVisible());
    // The earlier selection survives both presses.
    EXPECT_EQ(selection(), (CellRun{1, 2, 1}));
    EXPECT_EQ(form().catalogue().mainTable, before);
}

TEST_F(CategoryPopup, ARowOfJapaneseTextGoesThroughTheClipboardAsReadableText) {
    openActive();
    showGrid("gridMainCateg");
    setTableCell("gridMainCateg", 2, 1, QStringLiteral("春"));
    setTableCell("gridMainCateg", 4, 1, QStringLiteral("押入れ"));
    selectCells("gridMainCateg", 0, 1, 5, 1);
    // rowToText turns the selected row into tab-ended pieces, with each empty column giving a bare
    // tab.
    putOnClipboard(rowToText(grid()));
    EXPECT_EQ(clipboardText(), QStringLiteral("A\ta\t春\t\t押入れ\t\t"));

    selectGridCell(grid(), 0, 3);
    // Pastes the clipboard bytes into row 3; value() requires clipboardBytes to have returned
    // bytes.
    textToRow(grid(), clipboardBytes(grid()).value());
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(tableCell("gridMainCateg", column, 3), tableCell("gridMainCateg", column, 1));
}

TEST_F(CategoryPopup, APasteShiftJisCannotHoldIsRefusedWithTheBoxesReason) {
    openActive();
    showGrid("gridMainCateg");
    setClipboardText(QStringLiteral("p\t😀\t"));
    choose(2, 1, "popLinePaste");
    // The refusal is shown as a tool tip holding the Shift JIS reason.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("この文字はシフトJISで表せないため入力できません"));
}

} // namespace
