#pragma once

#include "CsvInput.h"

#include <string>
#include <string_view>

// Cuts the chunks of a CSV file into pieces that each end where a record
// does, after a line end outside quotes, so that the records can be read
// piece by piece in the memory of a chunk and of the longest record.
class CsvPieces {
public:
    explicit CsvPieces(CsvInput& input) : input_(input) {}

    // The next piece, valid until the next call; empty at the end. Within
    // a chunk's records the piece lies in the chunk itself, uncopied.
    std::string_view next();

private:
    // Where the scan stands, by the reading rules of the records: a quote
    // opens a quoted field only where a field starts, a doubled quote inside
    // one is a quote, and bytes after the closing quote run to the field's
    // end.
    enum class Place { fieldStart, unquoted, quoted, quoteInQuoted, afterClosingQuote };

    // Scans the bytes from at on, as far as they can be told; where the
    // last record among them ends, 0 when none does.
    std::size_t scan(std::string_view bytes, std::size_t& at);
    void step(char c);

    CsvInput& input_;
    std::string buffer_;         // the bytes of records not yet handed over
    std::size_t handedOver_ = 0; // at the front of the buffer
    std::size_t scanned_ = 0;
    Place place_ = Place::fieldStart;
};
