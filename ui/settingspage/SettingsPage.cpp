#include "ui/mainwindow/VardelMain.h"

#include "core/Headings.h"
#include "ui/encoding/Cp932.h"
#include "ui/mainwindow/ProgramTitle.h"
#include "ui/platform/BoxBytes.h"
#include "ui/platform/MessageRequest.h"
#include "ui/platform/MsgTool.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <utility>

namespace {
const QString captionPrefix = QString::fromUtf8(programTitle) + QStringLiteral("  使用者 : ");
}

void TForm1::initialVardel() {
    writeHeadings(state_.mainTable, headings::mainTable);
    writeHeadings(state_.expTable, headings::extendedTable);
    mainTableModel_->reload();
    expTableModel_->reload();
    mainTableModel_->markApplied();
    expTableModel_->markApplied();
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
    // The display selector offers the kinds.
    putGridToCombo(state_.mainTable, fieldOf(&TCard::Kind)->choiceColumn, cmbDisplay);
    const QSignalBlocker blocker(cmbDisplay);
    const QString shown = cmbDisplay->currentText();
    cmbDisplay->insertItem(0, tr("すべてを表示"));
    cmbDisplay->insertItem(1, QString());
    cmbDisplay->setCurrentIndex(-1);
    cmbDisplay->setEditText(shown);
    mainTableModel_->markApplied();
    expTableModel_->markApplied();
    // The card page's hint follows the tables the choice lists now hold.
    enableCardBoxes(shownCard_ != nullptr);
}

void TForm1::btnUpdateSettingClick() {
    commitCellEdits();
    storeUserName();
    putSettingToCombo();
    setCaptionFromUser();
}

// A new user starts by filling the main table: the page's first visit opens
// there, on its first cell. Later visits find the page as it was left.
void TForm1::enterSettingsPage() {
    if (std::exchange(settingsPageEntered_, true))
        return;
    pgSet->setCurrentWidget(gridMainCateg->parentWidget());
    if (!gridMainCateg->currentIndex().isValid())
        gridMainCateg->setCurrentIndex(gridMainCateg->model()->index(0, 0));
    gridMainCateg->setFocus(Qt::OtherFocusReason);
}

// The choice lists take the tables' edits only when the settings are
// applied; leaving the page with edits not yet applied says so and lets the
// user apply them, leave them for later or stay.
bool TForm1::mayLeaveSettingsPage() {
    if (!mainTableModel_->changedSinceApplied() && !expTableModel_->changedSinceApplied())
        return true;
    const QString question =
        tr("カテゴリ表の変更は、まだ選択肢に反映されていません。反映しますか？") +
        QStringLiteral("\r\n\r\n") + tr("「はい」：反映してから移ります。") +
        QStringLiteral("\r\n") +
        tr("「いいえ」：反映せずに移ります（あとで「設定を更新する」で反映できます）。") +
        QStringLiteral("\r\n") + tr("「キャンセル」：設定のページに残ります。");
    switch (msgYesNoCancel(question)) {
    case mrYes:
        btnUpdateSettingClick();
        return true;
    case mrNo:
        return true;
    default:
        return false;
    }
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
// file part with the catalogue on view; the mark while the catalogue holds
// changes that no save has written.
void TForm1::showCaption() {
    const QString named =
        captionUser_.isNull() ? QString::fromUtf8(programTitle) : captionPrefix + captionUser_;
    setWindowTitle(named + captionFileSuffix() +
                   (unsavedChanges() ? QStringLiteral(" *") : QString()));
}
