#include "ui/mainwindow/VardelMain.h"

#include "ui/common/ClipboardText.h"
#include "ui/encoding/Cp932.h"
#include "ui/grids/GridMenuKeys.h"
#include "ui/grids/GridRightPresses.h"
#include "ui/platform/MessageDlgPos.h"
#include "ui/settingspage/CategoryGridRows.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>

namespace {
// The popup and the delete question open this far below the stored point.
constexpr int popupDrop = 90;
} // namespace

void TForm1::buildCategoryPopup() {
    PopupMenu1 = new QMenu(this);
    popLineInsert = PopupMenu1->addAction(tr("１行挿入"));
    PopupMenu1->addSeparator();
    popLineDelete = PopupMenu1->addAction(tr("この行を削除"));
    popLineCopy = PopupMenu1->addAction(tr("この行をコピー"));
    popLinePaste = PopupMenu1->addAction(tr("この行に貼り付け"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::PopupMenu1Popup);
    connect(popLineInsert, &QAction::triggered, this, &TForm1::popLineInsertClick);
    connect(popLineDelete, &QAction::triggered, this, &TForm1::popLineDeleteClick);
    connect(popLineCopy, &QAction::triggered, this, &TForm1::popLineCopyClick);
    connect(popLinePaste, &QAction::triggered, this, &TForm1::popLinePasteClick);

    // A press first ends the cell being edited, keeping its text, and gives
    // the grid the focus, as any press on the grid does.
    const auto mouseDown = [this](QTableView* grid, const QMouseEvent& press, QPoint at) {
        commitCellEdits();
        grid->setFocus(Qt::MouseFocusReason);
        gridMainCategMouseDown(grid, press.buttons(), press.modifiers(),
                               press.type() == QEvent::MouseButtonDblClick, at.x(), at.y());
    };
    for (QTableView* grid : {gridMainCateg, gridExpCateg}) {
        trackHeadingSelection(grid);
        new GridRightPresses(grid, mouseDown);
        new GridMenuKeys(grid, [this](QTableView* grid) { showPopupAtCurrentCell(grid); });
    }
}

// Only the right button alone opens the popup: no other button held, no
// Shift, Ctrl or Alt, and not the second press of a double click.
void TForm1::gridMainCategMouseDown(QTableView* grid, Qt::MouseButtons buttons,
                                    Qt::KeyboardModifiers shift, bool doubleClick, int x, int y) {
    const Qt::KeyboardModifiers held =
        shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (buttons != Qt::RightButton || held != Qt::NoModifier || doubleClick)
        return;
    showPopDelAndInsert(grid, x, y);
}

// The stored point is the press point taken through the window's client
// area, not the grid's, so it stands left of and above the pointer by the
// grid's own offset in the window.
void TForm1::showPopDelAndInsert(QTableView* grid, int x, int y) {
    const std::optional<QPoint> cell = cellAtPoint(grid, QPoint(x, y));
    if (!cell)
        return;
    selectGridCell(grid, cell->x(), cell->y());
    const QPoint clientArea = pgMain->mapToGlobal(QPoint(0, 0));
    popupX = x + clientArea.x();
    popupY = y + clientArea.y();
    PopupMenu1->popup(QPoint(popupX, popupY + popupDrop));
}

// The delete question then opens where the popup did, below the cell.
void TForm1::showPopupAtCurrentCell(QTableView* grid) {
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid())
        return;
    selectGridCell(grid, current.column(), current.row() + 1);
    grid->scrollTo(current);
    const QPoint below = grid->viewport()->mapToGlobal(grid->visualRect(current).bottomLeft());
    popupX = below.x();
    popupY = below.y() - popupDrop;
    PopupMenu1->popup(below);
}

void TForm1::PopupMenu1Popup() {
    popLinePaste->setEnabled(clipboardHoldsText());
}

QTableView* TForm1::activeCategGrid() const {
    const QWidget* focused = focusWidget();
    if (focused == gridMainCateg)
        return gridMainCateg;
    if (focused == gridExpCateg)
        return gridExpCateg;
    return nullptr;
}

void TForm1::popLineInsertClick() {
    if (QTableView* grid = activeCategGrid())
        insertGridRow(grid);
}

// Only Yes deletes. A heading is not a row of the table, so nothing is asked
// there. The question names what goes: in the main table a kind with its
// code, elsewhere the one value of its column; the other columns stay.
void TForm1::popLineDeleteClick() {
    QTableView* grid = activeCategGrid();
    if (!grid)
        return;
    const std::optional<CellRun> run = entryRun(grid);
    if (!run || run->top == 0)
        return;
    const auto& table = qobject_cast<CategoryTableModel*>(grid->model())->table();
    const auto heading = [&](int column) { return fromCp932(table.cell(column, 0)); };
    const QString crlf = QStringLiteral("\r\n");
    QString question;
    for (int column = run->left; column <= run->right; ++column)
        question += heading(column) + QStringLiteral(" : ") +
                    fromCp932(table.cell(column, run->top)) + crlf;
    question += crlf +
                (run->left == run->right
                     ? tr("   この値を「%1」の列から削除していいですか？").arg(heading(run->left))
                     : tr("   この%1と%2を削除していいですか？")
                           .arg(heading(run->left), heading(run->right))) +
                crlf + tr("   （ほかの列はそのままです）");
    if (confirmBox(question, MsgButton::yes | MsgButton::no, popupX, popupY + popupDrop) != mrYes)
        return;
    putOnClipboard(runText(table, *run));
    deleteGridRow(grid);
}

void TForm1::popLineCopyClick() {
    if (QTableView* grid = activeCategGrid())
        putOnClipboard(rowToText(grid));
}

void TForm1::popLinePasteClick() {
    if (QTableView* grid = activeCategGrid())
        if (const std::optional<std::string> text = clipboardBytes(grid))
            textToRow(grid, *text);
}
