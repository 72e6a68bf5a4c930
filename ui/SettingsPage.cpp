/*
 * Fills the settings page's two category tables with their headings at start, sets the result
 * list's column widths, turns table columns into the choice lists of the card page and search page
 * boxes, and puts the user's name in the window caption. The update button runs three steps in a
 * fixed order. It first commits any open cell editor, so the tables hold the typed text. It then
 * rebuilds every choice list from those tables, and last it retitles the window.
 */
#include "VardelMain.h"

#include "BoxBytes.h"
#include "CategoryTableModel.h"
#include "Cp932.h"
#include "Headings.h"
#include "ProgramTitle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace {
// setCaptionFromUser appends the user box's text to this prefix, so an empty user name leaves the
// prefix alone as the caption.
const QString captionPrefix = QString::fromUtf8(programTitle) + QStringLiteral("  使用者 : ");
}

void TForm1::initialVardel() {
    // The headings go into the tables before the models reload, so the grids show them.
    writeHeadings(state_.mainTable, headings::mainTable);
    writeHeadings(state_.expTable, headings::extendedTable);
    mainTableModel_->reload();
    expTableModel_->reload();
    // Only as many columns as resultListColumnWidths has entries get a width; any further column
    // keeps the view's default.
    for (int column = 0; column < static_cast<int>(headings::resultListColumnWidths.size());
         ++column)
        gridList->setColumnWidth(
            column, headings::resultListColumnWidths[static_cast<std::size_t>(column)]);
}

// Replaces the choice list and keeps the text the box shows, with no entry
// selected and no change handler run.
void TForm1::putGridToCombo(const CategoryTable& grid, int column, QComboBox* combo) {
    QStringList items;
    for (const std::string& value : columnChoices(grid, column))
        items << fromCp932(value);
    const QSignalBlocker blocker(combo);
    // The shown text is read before clear(), since clearing the items also drops the current text.
    const QString shown = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(shown);
}

void TForm1::putSettingToCombo() {
    const CategoryTable& m = state_.mainTable;
    const CategoryTable& e = state_.expTable;
    // Several boxes share a source: cmbCond0, cmbKind and cmbDisplay all list main table column 0,
    // and cmbCond4 and cmbBrand both list extended table column 1.
    const struct {
        QComboBox* combo;
        const CategoryTable& table;
        int column;
    } lists[] = {
        {cmbCond0, m, 0},    {cmbCond1, m, 2},  {cmbCond2, m, 3},  {cmbCond3, m, 4},
        {cmbCond8, m, 5},    {cmbCond4, e, 1},  {cmbCond5, e, 3},  {cmbCond6, e, 4},
        {cmbCond7, e, 5},    {cmbKind, m, 0},   {cmbSeason, m, 2}, {cmbRank, m, 3},
        {cmbStorage, m, 4},  {cmbColor, m, 5},  {cmbObtain, e, 0}, {cmbBrand, e, 1},
        {cmbMaterial, e, 2}, {cmbStatus, e, 3}, {cmbCteg1, e, 4},  {cmbCteg2, e, 5},
        {cmbDisplay, m, 0},
    };
    for (const auto& list : lists)
        putGridToCombo(list.table, list.column, list.combo);
    // cmbDisplay gets two fixed entries in front of its column 0 list: "show all" at 0 and an
    // empty one at 1, the entry btnPickUpClick selects. Table entries therefore start at index 2.
    const QSignalBlocker blocker(cmbDisplay);
    const QString shown = cmbDisplay->currentText();
    cmbDisplay->insertItem(0, tr("すべてを表示"));
    cmbDisplay->insertItem(1, QString());
    cmbDisplay->setCurrentIndex(-1);
    cmbDisplay->setEditText(shown);
}

void TForm1::btnUpdateSettingClick() {
    // The commit must come first, or putSettingToCombo would build the lists from the tables
    // without the text still in an editor.
    commitCellEdits();
    putSettingToCombo();
    setCaptionFromUser();
}

// A cell still being edited holds text its table has not taken yet; the
// delegate commits it and closes the editor as Enter would.
void TForm1::commitCellEdits() {
    for (QTableView* grid : {gridMainCateg, gridExpCateg}) {
        // Only the current cell of each grid is checked; with no editor open there, that grid is
        // skipped.
        const QModelIndex cell = grid->currentIndex();
        QWidget* editor = grid->indexWidget(cell);
        if (!editor)
            continue;
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(cell);
        // The data is committed before the editor closes, so closing does not discard the typed
        // text.
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TForm1::setCaptionFromUser() {
    setWindowTitle(captionPrefix + editUser->text());
}
