#pragma once

#include "ui/platform/FileDialogs.h"

#include <QString>

#include <string>

// The file names that the commands writing the cards on view to a file of
// another kind (CSV, PDF) propose and take.

// The data file's name with the extension, in its folder: a first guess.
QString nameBesideDataFile(const std::string& dataFile, const QString& extension);

// A name typed without an extension gets the one given.
QString withExtension(const QString& chosen, const QString& extension);

// Unlike the catalogue's own Save As, these dialogs ask before a file is
// written over, and add the extension to a name typed without one.
FileDialogAddition askingBeforeOverwriting(const QString& extension);
