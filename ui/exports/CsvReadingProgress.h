#pragma once

#include "ui/exchange/CardsFromCsv.h"

#include <optional>

class QWidget;

// Reads the cards of a CSV file as asked, in the encoding given or the one
// its bytes tell. A reading that takes a moment shows a progress box with
// Cancel over the parent, and the program's events are served while it goes
// on, so that a request to end the program closes the box and stops the
// reading at once. Nothing when the reading was cancelled.
std::optional<CardsFromCsv> readCardsShowingProgress(CsvInput& input, CsvReading how,
                                                     QWidget* parent);
