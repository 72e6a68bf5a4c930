#pragma once

#include <QString>

// The window's own boxes beyond the fixed messages: they tell what went wrong
// with a file and name it.

// The file was read only in part; aside names the copy of it that no save
// replaces, or is empty when no copy could be made.
void showDamagedFileBox(const QString& path, const QString& aside);

// The closing save failed; true when the user chooses to close without saving.
// Every answer but an explicit "No" keeps the window open.
bool askCloseWithoutSaving(const QString& path, const QString& detail);
