#include "ui/mainwindow/VardelMain.h"

#include "core/Headings.h"
#include "ui/encoding/Cp932.h"
#include "ui/mainwindow/ProgramTitle.h"
#include "ui/platform/BoxBytes.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace {
const QString captionPrefix = QString::fromUtf8(programTitle) + QStringLiteral("  使用者 : ");
}

void TForm1::initialVardel() {
    writeHeadings(state_.mainTable, headings::mainTable);
    writeHeadings(state_.expTable, headings::extendedTable);
    mainTableModel_->reload();
    expTableModel_->reload();
    gridList->setColumnWidth(0, headings::resultListNumberWidth);
    for (int column = 1; column <= resultListFieldCount; ++column)
        gridList->setColumnWidth(column, headings::resultListFieldWidth);
}

// Replaces the choice list and keeps the text the box shows, with no entry
// selected and no change handler run.
void TForm1::putGridToCombo(const CategoryTable& grid, int column, QComboBox* combo) {
    QStringList items;
    for (const std::string& value : columnChoices(grid, column))
        items << fromCp932(value);
    const QSignalBlocker blocker(combo);
    const QString shown = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(shown);
}

void TForm1::putSettingToCombo() {
    const auto tableOf = [this](const CardField& field) -> const CategoryTable& {
        return field.choiceTable == ChoiceTable::main ? state_.mainTable : state_.expTable;
    };
    const auto conditionBoxes = conditionBoxesBySelector();
    for (std::size_t selector = 0; selector < conditionBoxes.size(); ++selector) {
        const CardField& field = *fieldsBySelector[selector];
        putGridToCombo(tableOf(field), field.choiceColumn, conditionBoxes[selector]);
    }
    for (const auto& [field, box] : fieldBoxes_)
        if (field->choiceTable != ChoiceTable::none)
            putGridToCombo(tableOf(*field), field->choiceColumn, qobject_cast<QComboBox*>(box));
    // The colour is offered from the main table's last column but kept in no
    // field; the display selector offers the kinds.
    constexpr int colourColumn = 5;
    putGridToCombo(state_.mainTable, colourColumn, cmbCond8);
    putGridToCombo(state_.mainTable, colourColumn, cmbColor);
    putGridToCombo(state_.mainTable, fieldOf(&TCard::Kind)->choiceColumn, cmbDisplay);
    const QSignalBlocker blocker(cmbDisplay);
    const QString shown = cmbDisplay->currentText();
    cmbDisplay->insertItem(0, tr("すべてを表示"));
    cmbDisplay->insertItem(1, QString());
    cmbDisplay->setCurrentIndex(-1);
    cmbDisplay->setEditText(shown);
    // The card page's hint follows the tables the choice lists now hold.
    enableCardBoxes(shownCard_ != nullptr);
}

void TForm1::btnUpdateSettingClick() {
    commitCellEdits();
    putSettingToCombo();
    setCaptionFromUser();
}

// A cell still being edited holds text its table has not taken yet; the
// delegate commits it and closes the editor as Enter would.
void TForm1::commitCellEdits() {
    for (QTableView* grid : {gridMainCateg, gridExpCateg}) {
        const QModelIndex cell = grid->currentIndex();
        QWidget* editor = grid->indexWidget(cell);
        if (!editor)
            continue;
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(cell);
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TForm1::setCaptionFromUser() {
    captionUser_ = editUser->text();
    showCaption();
}

// The user part of the caption changes only with the settings button; the
// file part with the catalogue on view.
void TForm1::showCaption() {
    const QString named =
        captionUser_.isNull() ? QString::fromUtf8(programTitle) : captionPrefix + captionUser_;
    setWindowTitle(named + captionFileSuffix());
}
