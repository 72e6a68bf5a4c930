/*
 * Writes and reads comma-separated records byte by byte. appendCsvField quotes a field only when
 * it holds a comma, a quote or a line break. lineBreaksIn counts line ends so the reader's line
 * number stays right across breaks inside quotes. CsvRecordReader::next skips empty lines, then
 * reads fields one after another into storage handed out by keptField, until a byte other than a
 * comma ends the record; passLineEnd then steps over the line end. The position, the line and the
 * record's fields and spareFields all carry over between calls, so passing the same record again
 * reuses its strings.
 */
#include "ui/exchange/CsvRecords.h"

#include <utility>

namespace {

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

// Example: "a\r\nb\rc\n" gives 3, since the CR before an LF is skipped while the lone CR and both
// LFs count.
int lineBreaksIn(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    return count;
}

// Example: a"b is written as "a""b", while abc goes out unchanged.
void appendCsvField(std::string& out, std::string_view field) {
    if (!needsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

bool CsvRecordReader::next(CsvRecord& record) {
    // Each line end met here is an empty line; passLineEnd still counts it, so record.line names
    // the line the record really starts on.
    while (at_ < text_.size() && isLineEnd(text_[at_]))
        passLineEnd();
    if (at_ >= text_.size())
        return false;
    record.line = line_;
    record.malformed = false;
    record.fieldCount = 0;
    std::size_t kept = 0;
    for (;;) {
        // Fields past fieldsKept_ are all read into the one string uncounted_, cleared each time,
        // so a very long row costs no storage per field.
        std::string& field = kept < fieldsKept_ ? keptField(record, kept++) : uncounted_;
        field.clear();
        readField(field, record);
        ++record.fieldCount;
        // A comma always starts another field, so "a,b," at the end of the text gives three
        // fields, the last empty.
        if (at_ < text_.size() && text_[at_] == ',') {
            ++at_;
            continue;
        }
        // If not at the end, at_ is now on a CR or LF, since both field readers stop only at a
        // comma, a line end or the end of the text.
        if (at_ < text_.size())
            passLineEnd();
        // Strings left over from a longer earlier record move to spareFields rather than being
        // freed, so fields holds exactly the kept ones and keptField can take them back later.
        while (record.fields.size() > kept) {
            record.spareFields.push_back(std::move(record.fields.back()));
            record.fields.pop_back();
        }
        return true;
    }
}

std::string& CsvRecordReader::keptField(CsvRecord& record, std::size_t index) {
    if (index < record.fields.size())
        return record.fields[index];
    if (record.spareFields.empty()) {
        record.fields.emplace_back();
    } else {
        record.fields.push_back(std::move(record.spareFields.back()));
        record.spareFields.pop_back();
    }
    return record.fields.back();
}

void CsvRecordReader::readField(std::string& field, CsvRecord& record) {
    if (at_ < text_.size() && text_[at_] == '"') {
        readQuotedField(field, record);
        return;
    }
    // A quote inside an unquoted field is kept as an ordinary byte.
    const std::size_t end = text_.find_first_of(",\r\n", at_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    field.append(text_.substr(at_, stop - at_));
    at_ = stop;
}

void CsvRecordReader::readQuotedField(std::string& field, CsvRecord& record) {
    ++at_;
    for (;;) {
        const std::size_t quote = text_.find('"', at_);
        // With no closing quote, quote is npos and substr clamps the length, so inside is the rest
        // of the text.
        const std::string_view inside = text_.substr(at_, quote - at_);
        // Line breaks inside quotes belong to the field but still advance line_, so the next
        // record's line number stays right.
        line_ += lineBreaksIn(inside);
        field.append(inside);
        if (quote == std::string_view::npos) {
            at_ = text_.size();
            record.malformed = true;
            return;
        }
        at_ = quote + 1;
        // Two quotes in a row stand for one quote in the field: "a""b" reads as a"b.
        if (at_ < text_.size() && text_[at_] == '"') {
            field += '"';
            ++at_;
            continue;
        }
        break;
    }
    // Bytes after the closing quote break the rules; they are kept with the
    // field so that the record still ends where its line does.
    while (at_ < text_.size() && text_[at_] != ',' && !isLineEnd(text_[at_])) {
        record.malformed = true;
        field += text_[at_++];
    }
}

// Steps over the line end at the reading place, CR LF counting once.
void CsvRecordReader::passLineEnd() {
    // Precondition: at_ is on a CR or LF; both callers check this first.
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
        ++at_;
    ++at_;
    ++line_;
}

std::vector<CsvRecord> readCsvRecords(std::string_view text) {
    std::vector<CsvRecord> records;
    CsvRecordReader reader(text);
    CsvRecord record;
    // The reader reuses the one record, so each record pushed is a copy of its state at that
    // moment.
    while (reader.next(record))
        records.push_back(record);
    return records;
}
