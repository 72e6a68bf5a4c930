/*
 * Tests the search page's result list, gridList, through its model, its painted viewport and the
 * page around it. Each test opens ten cards with the fixture's openTenCards. It then drives the
 * viewport with QTest mouse and key events aimed at cell centres from centreOf. It reads back the
 * model, the selection model, the catalogue's currentIndex or the current tab. Model rows count
 * from 0, while the grid rows the cases name count from 1, so grid row 4 is model row 3 and
 * catalogue index 3.
 */
#include "tests/ui/SearchPageFixture.h"

#include "tests/ui/TextPaintRecorder.h"
#include "ui/encoding/Cp932.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include <functional>

namespace {

using ResultList = SearchPageFixture;

// Only the name in row 0 is long enough that its column must be cut; the other nine names are the
// short n2 to n10.
TEST_F(ResultList, ALongNameIsCutWithAnEllipsisAndOnlyACutCellOffersItsWholeTextAsATip) {
    // fromCp932 below turns these same bytes into the QString that the tip must give back in full.
    const std::string longName = sj("とても長い名前の付いたジャケット、冬用、裏地付き");
    TForm1& form = openTenCards({longName});
    const QString wholeName = fromCp932(longName);
    const auto* model = control<QTableView>(form, "gridList")->model();
    // The tip is checked in the model first, so a later failure of the visible tip points at the
    // view and not the data.
    EXPECT_EQ(model->data(model->index(0, 1), Qt::ToolTipRole).toString(), wholeName);
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::ToolTipRole).isValid());

    // A text may be painted in pieces, one per run of one script.
    TextPaintRecorder screen(listViewport()->size());
    // Rendering into the recorder gathers the text runs drawn, not pixels; they are joined because
    // one name may be drawn in several runs.
    listViewport()->render(&screen);
    const QString painted = screen.texts().join(QString());
    EXPECT_FALSE(painted.contains(wholeName));
    // A short name that fits is drawn whole, which shows that the recorder caught the painting at
    // all.
    EXPECT_TRUE(painted.contains(QStringLiteral("n2")));
    bool cutName = false;
    // Tries every prefix length followed by U+2026; if the cell fits five characters, a painted
    // "とても長い…" matches at kept 5 and stops the loop.
    for (qsizetype kept = 1; kept < wholeName.size() && !cutName; ++kept)
        cutName = painted.contains(wholeName.left(kept) + QChar(0x2026));
    EXPECT_TRUE(cutName) << painted.toStdString();

    // The help event carries both the viewport position and the screen position, as the window
    // system sends a tooltip request.
    const auto askForTip = [&](int row) {
        QHelpEvent help(QEvent::ToolTip, centreOf(row, 1),
                        listViewport()->mapToGlobal(centreOf(row, 1)));
        QApplication::sendEvent(listViewport(), &help);
    };
    // n2 fits its cell, so asking over it must raise no tip.
    askForTip(1);
    EXPECT_FALSE(QToolTip::isVisible());
    askForTip(0);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), wholeName);
    // The tip is hidden so that it does not stay visible into later tests.
    QToolTip::hideText();
}

// A cell with text shows more than its background colour on the real screen,
// wherever it stands after the painted number headings.
TEST_F(ResultList, EveryCellWithTextIsPaintedOnTheScreen) {
    TForm1& form = openTenCards();
    auto* gridList = control<QTableView>(form, "gridList");
    // One grab of the whole viewport serves every cell checked below.
    const QImage screen = listViewport()->grab().toImage();
    const auto showsSomething = [&](int row, int column) {
        const QRect cell = gridList->visualRect(gridList->model()->index(row, column));
        // The reference colour is taken just inside the cell's top edge, where no text lies; the
        // scan then skips the border rows and columns, so grid lines do not count as content.
        const QRgb background = screen.pixel(cell.center().x(), cell.top() + 1);
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right(); ++x)
                if (screen.pixel(x, y) != background)
                    return true;
        return false;
    };
    // Rows 0, 2 and 9 cover the first, a middle and the last row; columns 0 to 2 hold position,
    // name and kind, and column 4 is a rank that openTenCards never fills.
    for (int row : {0, 2, 9}) {
        for (int column : {0, 1, 2})
            EXPECT_TRUE(showsSomething(row, column)) << "row " << row << ", column " << column;
        EXPECT_FALSE(showsSomething(row, 4)) << "the empty rank of row " << row;
    }
}

TEST_F(ResultList, TheNumberColumnIsAHeadingThatNeverTakesTheSelectionOrTheCurrentCell) {
    TForm1& form = openTenCards();
    QTableView* list = control<QTableView>(form, "gridList");
    const auto* model = list->model();
    const auto click = [&](int row, int column, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(listViewport(), Qt::LeftButton, keys, centreOf(row, column));
    };
    // Only the strip of column 0 is grabbed, so any selection or focus mark drawn on the numbers
    // makes the image differ from the first one.
    const auto numbersOnScreen = [&] {
        return listViewport()
            ->grab(QRect(0, 0, list->columnWidth(0), listViewport()->height()))
            .toImage();
    };
    // The reference image is taken in the state that every case starts from: row 1's name is
    // current.
    click(1, 1);
    const QImage numbers = numbersOnScreen();
    const struct {
        const char* action;
        std::function<void()> act;
        int currentRow;
        int currentColumn;
    } cases[] = {
        {"click on a number", [&] { click(4, 0); }, 1, 1},
        {"shift-click on a number", [&] { click(6, 0, Qt::ShiftModifier); }, 1, 1},
        {"drag from a name across the numbers",
         [&] {
             QTest::mousePress(listViewport(), Qt::LeftButton, {}, centreOf(1, 2));
             QTest::mouseMove(listViewport(), centreOf(4, 1));
             QTest::mouseMove(listViewport(), centreOf(4, 0));
             QTest::mouseRelease(listViewport(), Qt::LeftButton, {}, centreOf(4, 0));
         },
         4, 1},
        {"Left from the names", [&] { QTest::keyClick(list, Qt::Key_Left); }, 1, 1},
        {"Home", [&] { QTest::keyClick(list, Qt::Key_Home); }, 1, 1},
        {"Ctrl+Home", [&] { QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier); }, 0, 1},
        {"Ctrl+A", [&] { QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier); }, 1, 1},
    };
    // Each case starts again from a click on row 1's name. A drag that ends on the numbers still
    // leaves the current cell at (4, 1), and Ctrl+Home goes to (0, 1), never to column 0.
    for (const auto& c : cases) {
        click(1, 1);
        c.act();
        EXPECT_EQ(list->currentIndex(), model->index(c.currentRow, c.currentColumn)) << c.action;
        EXPECT_TRUE(list->selectionModel()->isSelected(list->currentIndex())) << c.action;
        for (int row = 0; row < model->rowCount(); ++row)
            EXPECT_FALSE(list->selectionModel()->isSelected(model->index(row, 0))) << c.action;
        EXPECT_EQ(numbersOnScreen(), numbers) << c.action;
    }
    // After the last case, Ctrl+A, the far corner is selected, so select-all covers the table
    // while leaving column 0 out.
    EXPECT_TRUE(list->selectionModel()->isSelected(model->index(9, 6)));
    EXPECT_EQ(control<QTabWidget>(form, "pgMain")->currentWidget(),
              control<QWidget>(form, "TabDisply"));
}

TEST_F(ResultList, TheKeysReachingTheListStartBesideTheNumbers) {
    TForm1& form = openTenCards();
    auto* gridList = control<QTableView>(form, "gridList");
    // Focus is first put on another control so that the tab focus that follows is a real entry
    // into the list.
    control<QPushButton>(form, "btnPickUp")->setFocus();
    gridList->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(gridList->hasFocus());
    // Down landing on (1, 1) shows that entry made (0, 1) current, beside the numbers rather than
    // on them.
    QTest::keyClick(gridList, Qt::Key_Down);
    EXPECT_EQ(gridList->currentIndex(), gridList->model()->index(1, 1));
    EXPECT_EQ(form.catalogue().currentIndex, 1);
}

TEST_F(ResultList, ADoubleClickOrEnterOnARowShowsItsCardOnTheCardPage) {
    TForm1& form = openTenCards();
    auto* gridList = control<QTableView>(form, "gridList");
    auto* pgMain = control<QTabWidget>(form, "pgMain");
    auto* TabDisply = control<QWidget>(form, "TabDisply");
    const struct {
        const char* how;
        int gridRow;
        std::function<void()> choose;
    } cases[] = {
        {"double-click on a name", 4, [&] { doubleClick(3, 1); }},
        {"double-click on a brand", 7, [&] { doubleClick(6, 6); }},
        {"Enter", 6,
         [&] {
             // A click first makes row 5 current, so that Return acts on that row.
             QTest::mouseClick(listViewport(), Qt::LeftButton, {}, centreOf(5, 3));
             QTest::keyClick(gridList, Qt::Key_Return);
         }},
        {"Enter on the keypad", 2,
         [&] {
             QTest::mouseClick(listViewport(), Qt::LeftButton, {}, centreOf(1, 2));
             QTest::keyClick(gridList, Qt::Key_Enter, Qt::KeypadModifier);
         }},
    };
    for (const auto& c : cases) {
        // Each case goes back to the search page first, so the switch to the card page is seen
        // afresh.
        pgMain->setCurrentWidget(TabDisply);
        c.choose();
        EXPECT_EQ(pgMain->currentWidget(), control<QWidget>(form, "TabInput")) << c.how;
        EXPECT_EQ(form.catalogue().currentIndex, c.gridRow - 1) << c.how;
        EXPECT_EQ(control<QLineEdit>(form, "editName")->text(),
                  QStringLiteral("n%1").arg(c.gridRow))
            << c.how;
    }
    // A double-click on a number in row 8 must neither switch page nor change the card; index 1 is
    // left by the keypad case, grid row 2.
    pgMain->setCurrentWidget(TabDisply);
    doubleClick(8, 0);
    EXPECT_EQ(pgMain->currentWidget(), TabDisply);
    EXPECT_EQ(form.catalogue().currentIndex, 1);
}

// This sits at namespace scope because the handler below is a capture-free lambda passed as a
// function pointer, which cannot capture a local.
QStringList modelWarnings;

TEST_F(ResultList, TheListModelKeepsTheRulesOfAModelThroughEveryKindOfRebuild) {
    TForm1& form = openTenCards();
    auto* gridList = control<QTableView>(form, "gridList");
    auto* cmbCond0 = control<QComboBox>(form, "cmbCond0");
    auto* btnPickUp = control<QPushButton>(form, "btnPickUp");
    modelWarnings.clear();
    // The returned handler is put back once the tester is gone, so later tests log as before.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            // Debug output is ignored; warnings and worse are kept as model faults.
            if (type != QtDebugMsg)
                modelWarnings << message;
        });
    {
        // In Warning mode the tester reports each broken rule as a warning, not as an immediate
        // failure, so all of them reach modelWarnings and are printed together.
        QAbstractItemModelTester tester(gridList->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        // Kinds alternate A and B, so B keeps five of the ten rows; the second pick-up rebuilds
        // the same five rows.
        cmbCond0->setEditText("B");
        QTest::mouseClick(btnPickUp, Qt::LeftButton); // fewer rows
        QTest::mouseClick(btnPickUp, Qt::LeftButton); // the same cards again
        QTest::mouseClick(control<QPushButton>(form, "btnDispAll"), Qt::LeftButton); // more rows
        cmbCond0->setEditText("nobody");
        QTest::mouseClick(btnPickUp, Qt::LeftButton); // an empty view
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(modelWarnings.isEmpty()) << modelWarnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(gridList->model()->rowCount(), 0);
}

} // namespace
