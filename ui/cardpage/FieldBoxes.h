#pragma once

#include <string>

class QWidget;

// The card page shows a field in a line edit, a choice box or the memo box;
// these work on whichever of them the box is.

void fillFieldBox(QWidget* box, const std::string& bytes);
std::string fieldBoxBytes(const QWidget* box);
void guardFieldBox(QWidget* box, int maxBytes);

// Typing stored into the card is the catalogue's to take back from then on:
// the box forgets its own steps of it, and keeps its cursor and selection.
void forgetBoxTyping(QWidget* box);
