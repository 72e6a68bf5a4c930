#pragma once

#include <QString>

// The box that reports an error the running command could not get past:
// error icon, OK only, centred on the screen, titled after the program file.
void showErrorBox(const QString& message);

// The program file's name without its folder, cut at its first full stop,
// its first letter as it is and the rest in lower case.
QString errorBoxTitle(const QString& programPath);

// The message with a full stop added when its last character comes after the
// full stop in the character table.
QString errorBoxText(const QString& message);
