#pragma once

#include "core/Card.h"
#include "ui/exchange/CsvEncoding.h"
#include "ui/exchange/CsvInput.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// A row of the file that no card was made of, and why.
struct CsvProblem {
    int line; // where the row starts, from 1
    QString reason;
};

// Of the rows left out, the first are named one by one; the rest are only
// counted, so that a file of millions of bad rows takes no more memory than
// one of a hundred.
inline constexpr std::size_t problemsNamed = 100;

struct CardsFromCsv {
    CsvEncoding encoding = CsvEncoding::utf8;
    // The first row named the 23 fields as the program writes them, in
    // either encoding, and so was no card.
    bool headingRow = false;
    std::vector<CardRef> cards; // in the file's order
    std::size_t rowsLeftOut = 0;
    std::vector<CsvProblem> problems; // the first problemsNamed rows left out
    // The reading was stopped before the end; what it had read counts for
    // nothing.
    bool stopped = false;
};

// How far the reading has come, in bytes of all there are; told every few
// tens of kilobytes. False stops the reading.
using CsvProgress = std::function<bool(std::size_t done, std::size_t all)>;

struct CsvReading {
    std::optional<CsvEncoding> encoding = std::nullopt; // told from the bytes when not given
    CsvProgress progress = {};
};

// Reads cards from a CSV file as the program writes it, in either encoding.
// A row makes a card only when it holds exactly the 23 fields and each of
// them fits its field in the catalogue file; any other row is left out whole.
// The bytes are read in two passes when the encoding is not given, each in
// the memory of a chunk and of the longest record.
CardsFromCsv readCardsFromCsv(CsvInput& input, const CsvReading& how = {});
CardsFromCsv readCardsFromCsv(std::string_view bytes, const CsvReading& how = {});

// "12 行目：…", for the user.
QString describe(const CsvProblem& problem);
