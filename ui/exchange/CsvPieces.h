#pragma once

#include "ui/exchange/CsvInput.h"

#include <optional>
#include <string>
#include <string_view>

// Cuts the chunks of a CSV file into pieces that each end where a record
// does, after a line end outside quotes, so that the records can be read
// piece by piece in the memory of a chunk and of a record. A record longer
// than any card's row (a quote never closed, a hostile file) is passed over
// unread, its lines counted, so that no record takes more memory than that.
class CsvPieces {
public:
    // Far more than the 23 fields of a card take, quoted, in UTF-8.
    static constexpr std::size_t longestRecord = std::size_t{1} << 20;

    struct Piece {
        enum Kind { records, passedOver, end } kind;
        // Whole records to read, which within a chunk lie in the chunk
        // itself, uncopied; or the part passed over of a record too long.
        std::string_view bytes;
        bool recordEnds = false; // the record passed over ends with this part
    };

    explicit CsvPieces(CsvInput& input) : input_(input) {}

    // The next piece, valid until the next call.
    Piece next();

private:
    // Where the scan stands, by the reading rules of the records: a quote
    // opens a quoted field only where a field starts, a doubled quote inside
    // one is a quote, and bytes after the closing quote run to the field's
    // end.
    enum class Place { fieldStart, unquoted, quoted, quoteInQuoted, afterClosingQuote };
    enum class Until { lastRecordEnd, firstRecordEnd };

    // Scans the bytes from at on, as far as they can be told; where the
    // last (or first) record among them ends, 0 when none does.
    std::size_t scan(std::string_view bytes, std::size_t& at, Until until);
    std::size_t nextTelling(std::string_view bytes, std::size_t at) const;
    void step(char c);
    std::optional<Piece> takeChunk();
    Piece passOver(std::size_t end);

    CsvInput& input_;
    std::string buffer_;         // the bytes of records not yet handed over
    std::size_t handedOver_ = 0; // at the front of the buffer
    std::size_t scanned_ = 0;
    Place place_ = Place::fieldStart;
    bool passingOver_ = false;
};
