#pragma once

#include <QString>

class QWidget;

// The program's own messages. Each box stands at a fixed offset from the
// outer top-left corner of the main window, wherever that is at the time.

// Registers the main window once, before any message is shown.
void setMessageOwner(QWidget* mainWindow);

// A data file written by a later version than this one.
void msgVersionError(int version);
void msgFirstCard();
void msgLastCard();
void msgNoData();

// These answer with the mr* value of the box.
int msgDeleteCard();
int msgDeleteCardAgain();
int msgReassign(const QString& word);
int msgYesNoCancel(const QString& text);
