#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

// The program's file dialogs: Qt's own, resizable, with no check that the
// file exists, no question before overwriting and no default extension. The
// filter lists descriptions and patterns as "description|pattern|..."; a
// pattern may hold several separated by ';'. filterIndex counts from 1. The
// answer is the full path chosen, or nothing when the dialog was cancelled.

std::optional<QString> openFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                      int filterIndex, const QString& fileName);

std::optional<QString> saveFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                      int filterIndex, const QString& fileName);

// The file chosen in a dialog and the filter it showed then, counted from 1.
struct FileChoice {
    QString fileName;
    int filterIndex = 1;
};

// What a dialog adds to Qt's own before it opens, a preview pane for example.
using FileDialogAddition = std::function<void(QFileDialog&)>;

// The open dialog that also tells which filter the user left it showing.
std::optional<FileChoice> chooseFileToOpen(QWidget* parent, const QString& title,
                                           const QString& filter, int filterIndex,
                                           const QString& fileName,
                                           const FileDialogAddition& addition = {});

// The save dialog that also tells which filter the user left it showing.
std::optional<FileChoice> chooseFileToSave(QWidget* parent, const QString& title,
                                           const QString& filter, int filterIndex,
                                           const QString& fileName,
                                           const FileDialogAddition& addition = {});

// The filter as Qt name filters, "description (pattern pattern)".
QStringList nameFiltersOf(const QString& filter);
