#pragma once

#include "core/Card.h"
#include "ui/exchange/CsvColumns.h"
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
    // The first row named the columns, and so was no card: the 23 fields as
    // the program writes them, in either encoding, or a user's own sheet.
    bool headingRow = false;
    std::vector<QString> columnHeadings; // the first row's texts, when it named the columns
    // The field each of those columns fills; empty without a heading row,
    // when a row's 23 columns fill the fields in turn.
    ColumnFields columnFields;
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
    // The fields the columns named by the first row fill, as the user chose
    // them; by their names when not given.
    std::optional<ColumnFields> columnFields = std::nullopt;
};

// Reads cards from a CSV file as the program writes it, in either encoding,
// or from a user's own sheet whose first row names its columns. A row makes
// a card only when it holds exactly the 23 fields (as many as the first row
// names, when it does) and each text fits its field in the catalogue file;
// any other row is left out whole. Fields no column fills stay empty.
// The bytes are read in two passes when the encoding is not given, each in
// the memory of a chunk and of the longest record.
CardsFromCsv readCardsFromCsv(CsvInput& input, const CsvReading& how = {});
CardsFromCsv readCardsFromCsv(std::string_view bytes, const CsvReading& how = {});

// "12 行目：…", for the user.
QString describe(const CsvProblem& problem);
