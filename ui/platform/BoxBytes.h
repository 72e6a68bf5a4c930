#pragma once

#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The card page's boxes take and give back the card's Shift-JIS bytes. A box
// whose text the user left as it was gives back exactly the bytes it was
// filled with, so duplicate code points and undecodable bytes of a card
// survive a store-back unchanged. An edited box gives back its text encoded,
// without the U+FFFD marks of undecodable bytes, cut to the box's byte limit.

void setBoxBytes(QLineEdit* box, const std::string& bytes);

// Sets the edit text only: selects no entry and raises no signal.
void setBoxBytes(QComboBox* box, const std::string& bytes);

// The memo's line breaks become CR LF on the bytes first (CR LF stays one
// break, every other CR or LF becomes CR LF); an untouched memo gives back
// those normalized bytes.
void setMemoBytes(QPlainTextEdit* memo, const std::string& bytes);

std::string boxBytes(const QLineEdit* box);
std::string boxBytes(const QComboBox* box);

// The memo's lines joined by CR LF, with none after the last line.
std::string memoBytes(const QPlainTextEdit* memo);
