#include "CsvRecords.h"

namespace {

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Steps over the line end at `at` (CR LF counts as one), counting it.
void passLineEnd(std::string_view text, std::size_t& at, int& line) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        ++at;
    ++at;
    ++line;
}

class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text) {}

    std::vector<CsvRecord> readAll() {
        std::vector<CsvRecord> records;
        while (at_ < text_.size()) {
            if (isLineEnd(text_[at_])) {
                passLineEnd(text_, at_, line_);
                continue;
            }
            records.push_back(readRecord());
        }
        return records;
    }

private:
    CsvRecord readRecord() {
        CsvRecord record;
        record.line = line_;
        for (;;) {
            record.fields.push_back(readField(record));
            if (at_ >= text_.size())
                return record;
            if (text_[at_] == ',') {
                ++at_;
                continue;
            }
            passLineEnd(text_, at_, line_);
            return record;
        }
    }

    std::string readField(CsvRecord& record) {
        if (at_ < text_.size() && text_[at_] == '"')
            return readQuotedField(record);
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ',' && !isLineEnd(text_[at_]))
            ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    std::string readQuotedField(CsvRecord& record) {
        std::string field;
        ++at_;
        for (;;) {
            const std::size_t quote = text_.find('"', at_);
            const std::string_view inside = text_.substr(at_, quote - at_);
            for (char c : inside)
                line_ += c == '\n' ? 1 : 0;
            line_ += countLoneCarriageReturns(inside);
            field += inside;
            if (quote == std::string_view::npos) {
                at_ = text_.size();
                record.malformed = true;
                return field;
            }
            at_ = quote + 1;
            if (at_ < text_.size() && text_[at_] == '"') {
                field += '"';
                ++at_;
                continue;
            }
            break;
        }
        if (at_ < text_.size() && text_[at_] != ',' && !isLineEnd(text_[at_])) {
            record.malformed = true;
            while (at_ < text_.size() && text_[at_] != ',' && !isLineEnd(text_[at_]))
                field += text_[at_++];
        }
        return field;
    }

    static int countLoneCarriageReturns(std::string_view inside) {
        int count = 0;
        for (std::size_t i = 0; i < inside.size(); ++i)
            if (inside[i] == '\r' && (i + 1 == inside.size() || inside[i + 1] != '\n'))
                ++count;
        return count;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

} // namespace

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

std::vector<CsvRecord> readCsvRecords(std::string_view text) {
    return RecordReader(text).readAll();
}
