#pragma once

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// Refuses, as it is typed, pasted or committed by an input method, any input
// that adds a character Shift-JIS cannot hold or that makes the text longer
// than maxBytes in the record it is stored into. The user hears a beep and
// sees the reason in a tooltip at the box. U+FFFD marks of undecodable bytes
// the box was filled with may stay; no new one may come in.

void guardInput(QLineEdit* box, int maxBytes);

// The combo box must be editable.
void guardInput(QComboBox* box, int maxBytes);

// Line breaks count as CR LF, two bytes each. A refused change is undone and
// the cursor put back where it was.
void guardInput(QPlainTextEdit* memo, int maxBytes);
