#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated records as RFC 4180 writes them: fields holding a comma, a
// quote or a line break are quoted, quotes doubled. Works on bytes: in UTF-8
// and in Shift-JIS alike no byte of a character other than the delimiters
// themselves equals a comma, a quote, CR or LF.

// The line breaks in the text, CR LF counting once.
int lineBreaksIn(std::string_view text);

// Appends the field to out, quoted when it must be.
void appendCsvField(std::string& out, std::string_view field);

struct CsvRecord {
    int line = 0;                    // the line the record starts on, from 1
    std::vector<std::string> fields; // the first ones, as many as the reader keeps
    std::size_t fieldCount = 0;      // kept or not
    // Set when the record breaks the quoting rules: a quoted field that never
    // closes, or bytes after its closing quote.
    bool malformed = false;
    // Fields a longer record before had, kept for their storage.
    std::vector<std::string> spareFields;
};

// Reads the records of the text one by one, taking CR LF, LF and a lone CR
// as line ends outside quotes and keeping every byte inside them. Empty
// lines hold no record.
class CsvRecordReader {
public:
    // The text's first line is the file's line given, from 1. Of each
    // record's fields the first fieldsKept are kept, the others only
    // counted, so that a row of a million commas takes no more memory than
    // a short one.
    explicit CsvRecordReader(std::string_view text, int firstLine = 1,
                             std::size_t fieldsKept = SIZE_MAX)
        : text_(text), line_(firstLine), fieldsKept_(fieldsKept) {}

    // The next record into the one given, whose storage it reuses, so that a
    // file of a million rows costs no allocation per field, however their
    // field counts vary; false at the end.
    bool next(CsvRecord& record);

    // The bytes read so far, and the line they reach.
    std::size_t position() const { return at_; }
    int line() const { return line_; }

private:
    static std::string& keptField(CsvRecord& record, std::size_t index);
    void readField(std::string& field, CsvRecord& record);
    void readQuotedField(std::string& field, CsvRecord& record);
    void passLineEnd();

    std::string_view text_;
    std::size_t at_ = 0;
    int line_;
    std::size_t fieldsKept_;
    std::string uncounted_; // where a field not kept is read
};

// Every record of the text at once.
std::vector<CsvRecord> readCsvRecords(std::string_view text);
