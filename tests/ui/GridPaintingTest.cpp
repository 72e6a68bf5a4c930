/*
 * Checks the colours painted by the window's three grids: the headings and the list's number
 * column look like buttons, with the face colour and grey lines on the right and bottom. Plain
 * cells are white where the grid can be edited and face-coloured in the list. A selected cell is
 * highlighted only in an editable grid while that grid itself has the focus. Helpers grab the
 * viewport or the header to an image and sample three pixels of a cell away from its text.
 */
#include "tests/ui/WindowFixture.h"

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

using GridPainting = WindowFixture;

// Expected colour of the lines on the right and bottom of headings and face-coloured cells.
const QColor grey(128, 128, 128);

// Pixels are read away from any text: near a cell's right end, and on its
// right and bottom edge.
struct CellPixels {
    QColor inside;
    QColor rightEdge;
    QColor bottomEdge;
};

CellPixels pixelsOf(const QImage& image, const QRect& cell) {
    const int y = cell.center().y();
    // Inside is read 4 pixels left of the right edge at mid height, and the bottom edge at that
    // same x, so neither lands on the corner or on text.
    return {image.pixelColor(cell.right() - 4, y), image.pixelColor(cell.right(), y),
            image.pixelColor(cell.right() - 4, cell.bottom())};
}

CellPixels cellPixels(QTableView* grid, int row, int column) {
    return pixelsOf(grid->viewport()->grab().toImage(),
                    grid->visualRect(grid->model()->index(row, column)));
}

CellPixels headingPixels(QTableView* grid, int column) {
    QHeaderView* headings = grid->horizontalHeader();
    // The section's place comes from sectionViewportPosition, so a scrolled header is measured
    // where it is drawn.
    const QRect heading(headings->sectionViewportPosition(column), 0, headings->sectionSize(column),
                        headings->height());
    return pixelsOf(headings->grab().toImage(), heading);
}

TEST_F(GridPainting, HeadingsPlainCellsAndTheHighlightFollowTheGridAndItsFocus) {
    TForm1& form = openThreeCards();
    auto* pgMain = control<QTabWidget>(form, "pgMain");
    auto* pgSet = control<QTabWidget>(form, "pgSet");
    const QColor face = form.palette().color(QPalette::Button);
    const QColor highlight = form.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor white(Qt::white);
    // The window is made active so that the active highlight colour applies and focus moves take
    // effect.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    struct Case {
        const char* grid;
        const char* page;
        int settingsTab;
        // An empty column keeps the inside sample off any glyph.
        int column; // a column whose cells hold no text
        bool editable;
    };
    const Case cases[] = {
        {"gridList", "TabDisply", -1, 4, false},
        {"gridMainCateg", "TabSetting", 0, 3, true},
        {"gridExpCateg", "TabSetting", 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        pgMain->setCurrentWidget(control<QWidget>(form, c.page));
        if (c.settingsTab >= 0)
            pgSet->setCurrentIndex(c.settingsTab);
        auto* grid = control<QTableView>(form, c.grid);
        const QModelIndex first = grid->model()->index(0, c.column);
        const QModelIndex second = grid->model()->index(1, c.column);
        // Row 0 becomes current and selected, and row 1 is added to the selection, so row 1 is
        // selected but not current and row 2 is plain.
        grid->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
        grid->selectionModel()->select(second, QItemSelectionModel::Select);
        const QColor body = c.editable ? white : face;
        const auto expectCell = [&](int row, const QColor& inside, const char* state) {
            const CellPixels cell = cellPixels(grid, row, c.column);
            EXPECT_EQ(cell.inside, inside) << state;
            // The grey lines are checked only where a cell is face-coloured.
            if (inside == face) {
                EXPECT_EQ(cell.rightEdge, grey) << state;
                EXPECT_EQ(cell.bottomEdge, grey) << state;
            }
        };

        const CellPixels heading = headingPixels(grid, c.column);
        EXPECT_EQ(heading.inside, face);
        EXPECT_EQ(heading.rightEdge, grey);
        EXPECT_EQ(heading.bottomEdge, grey);
        expectCell(2, body, "a plain cell");

        grid->setFocus();
        ASSERT_TRUE(grid->hasFocus());
        // The list keeps a selected row face-coloured even while focused; only editable grids
        // highlight it.
        expectCell(1, c.editable ? highlight : face, "selected, grid focused");
        expectCell(2, body, "unselected, grid focused");

        control<QWidget>(form, c.editable ? "btnUpdateSetting" : "btnDispAll")->setFocus();
        // With the focus elsewhere, a selected cell looks like a plain one.
        expectCell(1, body, "selected, focus elsewhere");

        if (c.editable) {
            grid->setFocus();
            // Opening the editor moves the focus to it, so the grid loses focus and row 1 shows
            // white again.
            grid->edit(first);
            QWidget* editor = grid->indexWidget(first);
            ASSERT_NE(editor, nullptr);
            editor->setFocus();
            ASSERT_FALSE(grid->hasFocus());
            expectCell(1, white, "selected, its cell editor focused");
        }
    }
    // The number column of the list is a column of headings.
    auto* gridList = control<QTableView>(form, "gridList");
    pgMain->setCurrentWidget(control<QWidget>(form, "TabDisply"));
    // The number column's cell is painted like a heading.
    const CellPixels number = cellPixels(gridList, 1, 0);
    EXPECT_EQ(number.inside, face);
    EXPECT_EQ(number.rightEdge, grey);
    EXPECT_EQ(number.bottomEdge, grey);
}

} // namespace
