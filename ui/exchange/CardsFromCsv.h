#pragma once

#include "Card.h"
#include "CsvEncoding.h"

#include <QString>

#include <string_view>
#include <vector>

// A row of the file that no card was made of, and why.
struct CsvProblem {
    int line; // where the row starts, from 1
    QString reason;
};

struct CardsFromCsv {
    CsvEncoding encoding = CsvEncoding::utf8;
    // The first row named the 23 fields as the program writes them and so
    // was no card.
    bool headingRow = false;
    std::vector<CardRef> cards; // in the file's order
    std::vector<CsvProblem> problems;
};

// Reads cards from a CSV file as the program writes it, in either encoding.
// A row makes a card only when it holds exactly the 23 fields and each of
// them fits its field in the catalogue file; any other row is left out whole
// and named in the problems.
CardsFromCsv readCardsFromCsv(std::string_view bytes);

// "12 行目：…", for the user.
QString describe(const CsvProblem& problem);
