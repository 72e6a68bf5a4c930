#include "ui/mainwindow/VardelMain.h"

// Each menu is built, with its handlers connected, in the file of its commands.
void TForm1::buildMenus() {
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildCardMenu();
    buildMaintenanceMenu();
    buildHelpMenu();
}
