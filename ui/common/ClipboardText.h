#pragma once

#include <optional>
#include <string>

class QWidget;

// The clipboard holds Unicode text, so that what the catalogue copies reads
// as Japanese in any other program; the catalogue's Shift-JIS bytes are
// converted on the way out and on the way in.

// Whether the clipboard offers text at all; an empty text counts.
bool clipboardHoldsText();

// Replaces the clipboard's content with the text of these Shift-JIS bytes.
void putOnClipboard(const std::string& bytes);

// The clipboard's text as Shift-JIS bytes, empty when it holds no text. A
// text with a character Shift-JIS cannot hold is refused as a whole, with the
// reason shown at the box that was to take it: nothing then.
std::optional<std::string> clipboardBytes(QWidget* box);
