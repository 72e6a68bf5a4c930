#pragma once

#include <QString>

struct Catalogue;

// Writes the catalogue to the recovery file beside the data file, touching
// nothing else: no backup shifts, no widget is read. Empty when written, else
// the reason in Japanese.
QString writeRecoveryFile(const Catalogue& catalogue);
