#pragma once

#include "ui/exchange/CardsFromCsv.h"

#include <chrono>
#include <optional>

class QWidget;

// Reads the cards of a CSV file as asked, in the encoding given or the one
// its bytes tell. A reading that takes a moment shows a progress box with
// Cancel over the parent, and the program's events are served while it goes
// on, so that a request to end the program closes the box and stops the
// reading at once. Nothing when the reading was cancelled.
std::optional<CardsFromCsv> readCardsShowingProgress(CsvInput& input, CsvReading how,
                                                     QWidget* parent);

// How long a reading goes on before its progress box shows; tests shorten it.
inline constexpr std::chrono::milliseconds csvProgressUsualWait{400};
void setCsvProgressShownAfter(std::chrono::milliseconds wait);
