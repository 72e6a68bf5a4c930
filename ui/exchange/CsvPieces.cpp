#include "CsvPieces.h"

std::string_view CsvPieces::next() {
    buffer_.erase(0, handedOver_);
    scanned_ -= handedOver_;
    handedOver_ = 0;
    for (;;) {
        if (const std::size_t end = scan(buffer_, scanned_); end > 0) {
            handedOver_ = end;
            return std::string_view(buffer_).substr(0, end);
        }
        const std::string_view chunk = input_.next();
        if (chunk.empty()) {
            handedOver_ = buffer_.size();
            return buffer_;
        }
        if (!buffer_.empty()) {
            buffer_ += chunk;
            continue;
        }
        // Nothing carried over: the chunk's records are handed over where
        // they lie, and only the bytes after them are kept.
        std::size_t scannedInChunk = 0;
        const std::size_t end = scan(chunk, scannedInChunk);
        buffer_.assign(chunk.substr(end));
        scanned_ = scannedInChunk - end;
        if (end > 0)
            return chunk.substr(0, end);
    }
}

std::size_t CsvPieces::scan(std::string_view bytes, std::size_t& at) {
    std::size_t lastRecordEnd = 0;
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (place_ != Place::quoted && c == '\r' && at + 1 == bytes.size())
            break; // perhaps the first half of a CR LF, which no piece splits
        step(c);
        if (place_ == Place::fieldStart && (c == '\n' || (c == '\r' && bytes[at + 1] != '\n')))
            lastRecordEnd = at + 1;
    }
    return lastRecordEnd;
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
