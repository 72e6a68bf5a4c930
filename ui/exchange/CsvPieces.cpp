#include "ui/exchange/CsvPieces.h"

#include <utility>

CsvPieces::Piece CsvPieces::next() {
    buffer_.erase(0, handedOver_);
    scanned_ -= handedOver_;
    handedOver_ = 0;
    for (;;) {
        if (passingOver_) {
            const std::size_t end = scan(buffer_, scanned_, Until::firstRecordEnd);
            if (end > 0 || scanned_ > 0)
                return passOver(end);
        } else if (const std::size_t end = scan(buffer_, scanned_, Until::lastRecordEnd)) {
            handedOver_ = end;
            return {Piece::records, std::string_view(buffer_).substr(0, end)};
        } else if (buffer_.size() > longestRecord) {
            passingOver_ = true;
            continue;
        }
        if (std::optional<Piece> piece = takeChunk())
            return *piece;
    }
}

// Takes the next chunk into the buffer, or hands over what it can without
// copying it; at the end, what is left.
std::optional<CsvPieces::Piece> CsvPieces::takeChunk() {
    const std::string_view chunk = input_.next();
    if (chunk.empty()) {
        handedOver_ = buffer_.size();
        if (std::exchange(passingOver_, false))
            return Piece{Piece::passedOver, buffer_, true};
        return Piece{buffer_.empty() ? Piece::end : Piece::records, buffer_};
    }
    if (!buffer_.empty() || passingOver_) {
        buffer_ += chunk;
        return std::nullopt;
    }
    std::size_t scannedInChunk = 0;
    const std::size_t end = scan(chunk, scannedInChunk, Until::lastRecordEnd);
    buffer_.assign(chunk.substr(end));
    scanned_ = scannedInChunk - end;
    if (end == 0)
        return std::nullopt;
    return Piece{Piece::records, chunk.substr(0, end)};
}

// Hands over the bytes scanned of the record passed over, up to its end
// when the scan has reached it.
CsvPieces::Piece CsvPieces::passOver(std::size_t end) {
    handedOver_ = end > 0 ? end : scanned_;
    passingOver_ = end == 0;
    return {Piece::passedOver, std::string_view(buffer_).substr(0, handedOver_), end > 0};
}

std::size_t CsvPieces::scan(std::string_view bytes, std::size_t& at, Until until) {
    std::size_t lastRecordEnd = 0;
    for (; at < bytes.size(); ++at) {
        at = nextTelling(bytes, at);
        if (at == bytes.size())
            break;
        const char c = bytes[at];
        // Perhaps the first half of a CR LF, which no piece splits, be it a
        // record's end or a line break inside quotes.
        if (c == '\r' && at + 1 == bytes.size())
            break;
        step(c);
        if (place_ == Place::fieldStart && (c == '\n' || (c == '\r' && bytes[at + 1] != '\n'))) {
            lastRecordEnd = at + 1;
            if (until == Until::firstRecordEnd) {
                ++at;
                break;
            }
        }
    }
    return lastRecordEnd;
}

// The first byte from at on that can change where the scan stands: inside
// a field only a delimiter can, inside quotes only a quote (or a CR last in
// the bytes, which a later scan must see with what follows it).
std::size_t CsvPieces::nextTelling(std::string_view bytes, std::size_t at) const {
    std::size_t next = at;
    if (place_ == Place::quoted)
        next = bytes.find('"', at);
    else if (place_ == Place::unquoted || place_ == Place::afterClosingQuote)
        next = bytes.find_first_of(",\r\n", at);
    if (next != std::string_view::npos)
        return next;
    return bytes.ends_with('\r') ? bytes.size() - 1 : bytes.size();
}

void CsvPieces::step(char c) {
    const bool fieldEnd = c == ',' || c == '\r' || c == '\n';
    switch (place_) {
    case Place::fieldStart:
        place_ = c == '"' ? Place::quoted : fieldEnd ? Place::fieldStart : Place::unquoted;
        break;
    case Place::unquoted:
    case Place::afterClosingQuote:
        if (fieldEnd)
            place_ = Place::fieldStart;
        break;
    case Place::quoted:
        if (c == '"')
            place_ = Place::quoteInQuoted;
        break;
    case Place::quoteInQuoted:
        place_ = c == '"' ? Place::quoted : fieldEnd ? Place::fieldStart : Place::afterClosingQuote;
        break;
    }
}
