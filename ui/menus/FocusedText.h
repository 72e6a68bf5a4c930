#pragma once

class QLineEdit;
class QWidget;

// The line of text a focused control edits: a line edit itself (a cell
// editor among them), or the text of an editable combo box; nothing for any
// other control.
QLineEdit* textLineOf(QWidget* focused);
