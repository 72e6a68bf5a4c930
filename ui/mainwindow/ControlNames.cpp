/*
 * Sets each window control's object name to its member name by expanding the control list macro
 * with a one-line setter.
 */
#include "ui/mainwindow/VardelMain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

void TForm1::nameControls() {
// #name turns the member's name into its object name, character for character.
#define VARDEL_NAME_CONTROL(Type, name) name->setObjectName(QStringLiteral(#name));
    VARDEL_WINDOW_CONTROLS(VARDEL_NAME_CONTROL)
#undef VARDEL_NAME_CONTROL
}
