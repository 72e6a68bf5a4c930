#pragma once

#include <QSaveFile>
#include <QString>

#include <optional>

// Opens a save file for writing so that a new file is readable and writable
// by its owner alone, as every file the program writes; a file that exists
// keeps its own mode, which QSaveFile carries over. The reason, when the file
// cannot be opened or its mode cannot be set; a mode that cannot be narrowed
// is never left wider.
std::optional<QString> openOwnerOnly(QSaveFile& file);
