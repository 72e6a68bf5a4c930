#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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

// The filter as Qt name filters, "description (pattern pattern)".
QStringList nameFiltersOf(const QString& filter);
