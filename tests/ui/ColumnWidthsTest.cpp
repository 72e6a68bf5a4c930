/*
 * Checks that widths the user drags on a grid's heading are written to the ini file, together with
 * the window's placement, when the window closes. It also checks that they come back when a new
 * window opens and stay put when the window grows. dragEdge presses on the last pixel of a heading
 * section and moves left or right by the given amount. expectUserWidths lets the last column widen
 * to fill the viewport.
 */
#include "tests/ui/WindowFixture.h"

#include "storage/ColumnWidths.h"
#include "storage/FormPosition.h"
#include "storage/ProgramPaths.h"
#include "tests/ui/PageReach.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <map>
#include <numeric>

// A column's width set by dragging the edge of its heading is the user's:
// the settings keep it, the next start brings it back, and a larger window
// leaves it as it is.
namespace {
using ColumnWidths = WindowFixture;

QTableView* shownGrid(const TForm1& form, const char* name) {
    auto* grid = control<QTableView>(form, name);
    bringPageForward(grid);
    // Lets the page change settle, so the widths read next belong to the shown grid.
    QCoreApplication::processEvents();
    return grid;
}

std::vector<int> widthsOf(const QTableView* grid) {
    std::vector<int> widths;
    for (int column = 0; column < grid->horizontalHeader()->count(); ++column)
        widths.push_back(grid->columnWidth(column));
    return widths;
}

// Drags the right edge of the column's heading by `by` pixels, as the user
// does with the mouse.
void dragEdge(QTableView* grid, int column, int by) {
    QHeaderView* header = grid->horizontalHeader();
    QWidget* headings = header->viewport();
    // The press lands on the section's last pixel, which is its resize edge: a section at 100 with
    // width 80 is pressed at x 179 and, with by 40, released at 219.
    const QPoint edge(header->sectionViewportPosition(column) + header->sectionSize(column) - 1,
                      headings->height() / 2);
    QTest::mousePress(headings, Qt::LeftButton, {}, edge);
    QTest::mouseMove(headings, edge + QPoint(by / 2, 0));
    QTest::mouseMove(headings, edge + QPoint(by, 0));
    QTest::mouseRelease(headings, Qt::LeftButton, {}, edge + QPoint(by, 0));
}

// The user's widths stand; the last column also takes the room left right of
// the others.
void expectUserWidths(const QTableView* grid, const std::vector<int>& user) {
    const std::vector<int> widths = widthsOf(grid);
    ASSERT_EQ(widths.size(), user.size());
    EXPECT_TRUE(std::equal(user.begin(), user.end() - 1, widths.begin()));
    const int others = std::accumulate(user.begin(), user.end() - 1, 0);
    // With user widths {100, 120, 80} in a viewport 500 wide, the other columns take 220, so the
    // last column is max(80, 280) = 280.
    EXPECT_EQ(widths.back(), std::max(user.back(), grid->viewport()->width() - others));
}

struct DragCase {
    const char* grid;
    int column;
    int by;
};

TEST_F(ColumnWidths, DraggedWidthsAreKeptInTheSettingsAndComeBackAtTheNextStart) {
    const DragCase drags[] = {{"gridList", 2, 40}, {"gridMainCateg", 0, -30}};
    TForm1& form = openThreeCards();
    std::map<std::string, std::vector<int>> dragged;
    for (const DragCase& drag : drags) {
        SCOPED_TRACE(drag.grid);
        QTableView* grid = shownGrid(form, drag.grid);
        std::vector<int> expected = widthsOf(grid);
        // Column 2 of gridList widens by 40 and column 0 of gridMainCateg narrows by 30, starting
        // from their current widths.
        expected[std::size_t(drag.column)] += drag.by;
        dragEdge(grid, drag.column, drag.by);
        expectUserWidths(grid, expected);
        dragged[drag.grid] = expected;
    }
    // This grid is never dragged, so none of its widths are saved, and the next start must give
    // the same widths.
    const std::vector<int> untouched = widthsOf(shownGrid(form, "gridExpCateg"));
    const QRect outer = form.frameGeometry();
    closeWindow();
    window_.reset();

    const IniFile settings = IniFile::load(iniFilePath());
    EXPECT_EQ(placementIn(settings),
              FormPlacement({outer.left(), outer.top(), outer.height(), outer.width()}));
    for (const DragCase& drag : drags)
        EXPECT_EQ(columnWidthsIn(settings, drag.grid, dragged[drag.grid].size()),
                  dragged[drag.grid])
            << drag.grid;
    EXPECT_TRUE(columnWidthsIn(settings, "gridExpCateg", untouched.size()).empty());

    TForm1& again = open();
    EXPECT_EQ(widthsOf(shownGrid(again, "gridExpCateg")), untouched);
    // Checked at the restored size and again at 1200 by 900; at the larger size only the last
    // column takes the extra room.
    for (const QSize size : {again.size(), QSize(1200, 900)}) {
        again.resize(size);
        for (const DragCase& drag : drags) {
            SCOPED_TRACE(std::string(drag.grid) + " at " + std::to_string(size.width()));
            expectUserWidths(shownGrid(again, drag.grid), dragged[drag.grid]);
        }
    }
}

} // namespace
