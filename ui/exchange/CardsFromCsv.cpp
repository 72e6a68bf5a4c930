#include "CardsFromCsv.h"

#include "CardFields.h"
#include "Cp932.h"
#include "CsvRecords.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> asCp932(const std::string& field, CsvEncoding encoding) {
    if (encoding == CsvEncoding::shiftJis || isAscii(field))
        return field;
    return toCp932(QString::fromUtf8(field.data(), qsizetype(field.size())));
}

QString nameOf(const CardField& field) {
    return fromCp932(field.heading);
}

// The card of the record, or why there is none.
std::optional<TCard> cardOf(const CsvRecord& record, CsvEncoding encoding, QString& reason) {
    if (record.malformed) {
        reason = QStringLiteral("引用符の閉じ方が正しくありません");
        return std::nullopt;
    }
    if (record.fields.size() != cardFields.size()) {
        reason = QStringLiteral("項目が %1 個あります（%2 個のはずです）")
                     .arg(record.fields.size())
                     .arg(cardFields.size());
        return std::nullopt;
    }
    TCard card;
    for (std::size_t i = 0; i < cardFields.size(); ++i) {
        const CardField& field = cardFields[i];
        std::optional<std::string> bytes = asCp932(record.fields[i], encoding);
        if (!bytes) {
            reason =
                QStringLiteral("「%1」に Shift-JIS で表せない文字があります").arg(nameOf(field));
            return std::nullopt;
        }
        // The file ends each text at its first zero byte.
        if (bytes->find('\0') != std::string::npos) {
            reason = QStringLiteral("「%1」に使えない文字（NUL）があります").arg(nameOf(field));
            return std::nullopt;
        }
        if (bytes->size() > recordLimit(field)) {
            reason = QStringLiteral("「%1」が長すぎます（%2 バイトまで）")
                         .arg(nameOf(field))
                         .arg(recordLimit(field));
            return std::nullopt;
        }
        card.*field.member = std::move(*bytes);
    }
    return card;
}

bool namesTheFields(const CsvRecord& record, CsvEncoding encoding) {
    if (record.malformed || record.fields.size() != cardFields.size())
        return false;
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        if (asCp932(record.fields[i], encoding) != std::string(cardFields[i].heading))
            return false;
    return true;
}

} // namespace

CardsFromCsv readCardsFromCsv(std::string_view bytes) {
    CardsFromCsv read;
    read.encoding = detectCsvEncoding(bytes);
    if (bytes.starts_with(utf8ByteOrderMark))
        bytes.remove_prefix(utf8ByteOrderMark.size());
    const std::vector<CsvRecord> records = readCsvRecords(bytes);
    auto record = records.begin();
    read.headingRow = record != records.end() && namesTheFields(*record, read.encoding);
    if (read.headingRow)
        ++record;
    for (; record != records.end(); ++record) {
        QString reason;
        if (std::optional<TCard> card = cardOf(*record, read.encoding, reason))
            read.cards.push_back(std::move(*card));
        else
            read.problems.push_back({record->line, reason});
    }
    return read;
}

QString describe(const CsvProblem& problem) {
    return QStringLiteral("%1 行目：%2").arg(problem.line).arg(problem.reason);
}
