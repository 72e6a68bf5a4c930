#include "CardsFromCsv.h"

#include "CardArena.h"
#include "CardFields.h"
#include "CardRecords.h"
#include "Cp932.h"
#include "CsvRecords.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

// The field's Shift-JIS bytes: the bytes themselves when they need no
// conversion, else converted into the room given; nothing when Shift-JIS
// cannot hold the text.
std::optional<std::string_view> asCp932(const std::string& field, CsvEncoding encoding,
                                        std::string& room) {
    if (encoding == CsvEncoding::shiftJis || isPlainAscii(field))
        return field;
    std::optional<std::string> converted =
        toCp932(QString::fromUtf8(field.data(), qsizetype(field.size())));
    if (!converted)
        return std::nullopt;
    room = std::move(*converted);
    return room;
}

QString nameOf(const CardField& field) {
    return fromCp932(field.heading);
}

// Why the record cannot be a card; nothing when it can, its Shift-JIS texts
// then in texts, by field index, some of them converted into rooms.
std::optional<QString> whyNoCard(const CsvRecord& record, CsvEncoding encoding,
                                 std::array<std::string_view, cardFields.size()>& texts,
                                 std::array<std::string, cardFields.size()>& rooms) {
    if (record.malformed)
        return QStringLiteral("引用符の閉じ方が正しくありません");
    if (record.fields.size() != cardFields.size())
        return QStringLiteral("項目が %1 個あります（%2 個のはずです）")
            .arg(record.fields.size())
            .arg(cardFields.size());
    for (std::size_t i = 0; i < cardFields.size(); ++i) {
        const CardField& field = cardFields[i];
        const std::optional<std::string_view> bytes = asCp932(record.fields[i], encoding, rooms[i]);
        if (!bytes)
            return QStringLiteral("「%1」に Shift-JIS で表せない文字があります").arg(nameOf(field));
        // The file ends each text at its first zero byte.
        if (bytes->find('\0') != std::string_view::npos)
            return QStringLiteral("「%1」に使えない文字（NUL）があります").arg(nameOf(field));
        if (bytes->size() > recordLimit(field))
            return QStringLiteral("「%1」が長すぎます（%2 バイトまで）")
                .arg(nameOf(field))
                .arg(recordLimit(field));
        texts[i] = *bytes;
    }
    return std::nullopt;
}

// The card laid out as a card read from the catalogue file is: its texts
// beside it in the arena, framed as their records.
CardRef cardOf(const std::array<std::string_view, cardFields.size()>& texts, CardArena& arena) {
    CardRef card = arena.newCard(cardRecordsLimit());
    for (const CardField* field : fieldsInFileOrder)
        keepAsRecord(arena, *card.*field->member,
                     texts[static_cast<std::size_t>(field - cardFields.data())]);
    return card;
}

bool namesTheFields(const CsvRecord& record, CsvEncoding encoding) {
    if (record.malformed || record.fields.size() != cardFields.size())
        return false;
    std::string room;
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        if (asCp932(record.fields[i], encoding, room) != cardFields[i].heading)
            return false;
    return true;
}

} // namespace

CardsFromCsv readCardsFromCsv(std::string_view bytes) {
    CardsFromCsv read;
    read.encoding = detectCsvEncoding(bytes);
    if (bytes.starts_with(utf8ByteOrderMark))
        bytes.remove_prefix(utf8ByteOrderMark.size());
    CsvRecordReader reader(bytes);
    CsvRecord record;
    CardArena arena;
    std::array<std::string_view, cardFields.size()> texts;
    std::array<std::string, cardFields.size()> rooms;
    bool first = true;
    while (reader.next(record)) {
        if (std::exchange(first, false) && namesTheFields(record, read.encoding)) {
            read.headingRow = true;
            continue;
        }
        if (std::optional<QString> why = whyNoCard(record, read.encoding, texts, rooms))
            read.problems.push_back({record.line, *why});
        else
            read.cards.push_back(cardOf(texts, arena));
    }
    return read;
}

QString describe(const CsvProblem& problem) {
    return QStringLiteral("%1 行目：%2").arg(problem.line).arg(problem.reason);
}
