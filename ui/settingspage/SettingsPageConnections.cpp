/*
 * Wires the settings page: the update button, the user-name box's length limit, the commit
 * callbacks that turn each grid's edits into catalogue commands run by perform, and the name box's
 * save and typing-pause timer.
 */
#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"
#include "ui/settingspage/CategoryTableModel.h"

#include "ui/platform/InputGuard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

void TForm1::connectSettingsPage() {
    connect(btnUpdateSetting, &QPushButton::clicked, this, &TForm1::btnUpdateSettingClick);
    guardInput(editUser, textRecordLimit);
    // The grids' edits are changes of the catalogue like any other.
    const auto commitInto = [this](TableId table) {
        // Each callback captures its own table id, so an edit in either grid becomes an edit-table
        // command for that table only.
        return [this, table](CategoryTable edited) {
            perform(setTableCommand(table, std::move(edited), CommandLabel::editTable));
        };
    };
    mainTableModel_->setCommit(commitInto(TableId::main));
    expTableModel_->setCommit(commitInto(TableId::extended));
    connect(editUser, &QLineEdit::editingFinished, this, &TForm1::storeUserName);
    // Each typed change restarts the single-shot start of the timer, so it runs out only once
    // typing pauses.
    connect(editUser, &QLineEdit::textEdited, typingPause_, qOverload<>(&QTimer::start));
}
