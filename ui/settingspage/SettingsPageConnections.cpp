#include "ui/mainwindow/VardelMain.h"

#include "ui/platform/InputGuard.h"

#include <QLineEdit>
#include <QPushButton>

void TForm1::connectSettingsPage() {
    connect(btnUpdateSetting, &QPushButton::clicked, this, &TForm1::btnUpdateSettingClick);
    guardInput(editUser, textRecordLimit);
}
