#include "ui/exchange/CardsFromCsv.h"

#include "core/CardArena.h"
#include "core/CardFields.h"
#include "storage/CardRecords.h"
#include "ui/encoding/Cp932.h"
#include "ui/exchange/CsvPieces.h"
#include "ui/exchange/CsvRecords.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using RowTexts = std::array<std::string_view, cardFields.size()>;
using RowRooms = std::array<std::string, cardFields.size()>;

// Why a row made no card, kept small: the words are put together only for
// the rows that are named.
struct RowFault {
    enum Kind { rowTooLong, badQuoting, fieldCount, notUtf8, notShiftJis, zeroByte, tooLong } kind;
    std::size_t detail = 0;   // the fields the row holds, or the field at fault
    std::size_t expected = 0; // the fields a row is to hold
};

// The bytes of a large file go by between two reports of the progress.
constexpr std::size_t progressStep = std::size_t{64} << 10;

QString nameOf(std::size_t field) {
    return fromCp932(cardFields[field].heading);
}

QString reasonFor(const RowFault& fault) {
    switch (fault.kind) {
    case RowFault::rowTooLong:
        return QStringLiteral(
                   "行が長すぎます（%1 MB を超えています。引用符が閉じていないのかもしれません）")
            .arg(CsvPieces::longestRecord >> 20);
    case RowFault::badQuoting:
        return QStringLiteral("引用符の閉じ方が正しくありません");
    case RowFault::fieldCount:
        return QStringLiteral("項目が %1 個あります（%2 個のはずです）")
            .arg(fault.detail)
            .arg(fault.expected);
    case RowFault::notUtf8:
        return QStringLiteral("「%1」に UTF-8 として読めないバイトがあります")
            .arg(nameOf(fault.detail));
    case RowFault::notShiftJis:
        return QStringLiteral("「%1」に Shift-JIS で表せない文字があります")
            .arg(nameOf(fault.detail));
    case RowFault::zeroByte:
        return QStringLiteral("「%1」に使えない文字（NUL）があります").arg(nameOf(fault.detail));
    case RowFault::tooLong:
        return QStringLiteral("「%1」が長すぎます（%2 バイトまで）")
            .arg(nameOf(fault.detail))
            .arg(recordLimit(cardFields[fault.detail]));
    }
    return {};
}

// The field's Shift-JIS bytes into text: the bytes themselves when they need
// no conversion, else converted into the room given; why not when the field
// is not text of its encoding or Shift-JIS cannot hold it.
std::optional<RowFault::Kind> asCp932(const std::string& field, CsvEncoding encoding,
                                      std::string& room, std::string_view& text) {
    if (encoding == CsvEncoding::shiftJis || isPlainAscii(field)) {
        text = field;
        return std::nullopt;
    }
    if (!isValidUtf8(field))
        return RowFault::notUtf8;
    std::optional<std::string> converted =
        toCp932(QString::fromUtf8(field.data(), qsizetype(field.size())));
    if (!converted)
        return RowFault::notShiftJis;
    room = std::move(*converted);
    text = room;
    return std::nullopt;
}

// How the columns of a row fill the fields, and how many a row holds.
struct RowShape {
    ColumnFields columns = columnsInFieldOrder();
    std::size_t fieldCount = cardFields.size();
};

// Why the record cannot be a card; nothing when it can, its Shift-JIS texts
// then in texts, by field index, some of them converted into rooms, and
// empty for a field no column fills.
std::optional<RowFault> whyNoCard(const CsvRecord& record, CsvEncoding encoding,
                                  const RowShape& shape, RowTexts& texts, RowRooms& rooms) {
    if (record.malformed)
        return RowFault{RowFault::badQuoting};
    if (record.fieldCount != shape.fieldCount)
        return RowFault{RowFault::fieldCount, record.fieldCount, shape.fieldCount};
    texts.fill({});
    for (std::size_t column = 0; column < shape.columns.size(); ++column) {
        if (shape.columns[column] == columnLeftOut)
            continue;
        const auto i = static_cast<std::size_t>(shape.columns[column]);
        if (const auto fault = asCp932(record.fields[column], encoding, rooms[i], texts[i]))
            return RowFault{*fault, i};
        // The file ends each text at its first zero byte.
        if (texts[i].find('\0') != std::string_view::npos)
            return RowFault{RowFault::zeroByte, i};
        if (texts[i].size() > recordLimit(cardFields[i]))
            return RowFault{RowFault::tooLong, i};
    }
    return std::nullopt;
}

// The card laid out as a card read from the catalogue file is: its texts
// beside it in the arena, framed as their records.
CardRef cardOf(const RowTexts& texts, CardArena& arena) {
    CardRef card = arena.newCard(cardRecordsLimit());
    for (const CardField* field : fieldsInFileOrder)
        keepAsRecord(arena, *card.*field->member,
                     texts[static_cast<std::size_t>(field - cardFields.data())]);
    return card;
}

// The names a heading row may give each field, all in one encoding: its
// heading, and the one exports of earlier versions wrote for it.
using FieldNames = std::array<std::vector<std::string>, cardFields.size()>;

FieldNames namesOfFields(CsvEncoding encoding) {
    FieldNames names;
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        for (const std::string_view name : {cardFields[i].heading, cardFields[i].formerHeading})
            if (!name.empty())
                names[i].push_back(encoding == CsvEncoding::utf8 ? fromCp932(name).toStdString()
                                                                 : std::string(name));
    return names;
}

bool namesEachField(const CsvRecord& record, const FieldNames& names) {
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        if (std::find(names[i].begin(), names[i].end(), record.fields[i]) == names[i].end())
            return false;
    return true;
}

// The heading row is told by its bytes, in whichever encoding the export
// wrote it, so that no guess about the rest of the file can make a card of it.
bool namesTheFields(const CsvRecord& record) {
    static const FieldNames shiftJis = namesOfFields(CsvEncoding::shiftJis);
    static const FieldNames utf8 = namesOfFields(CsvEncoding::utf8);
    if (record.malformed || record.fieldCount != cardFields.size())
        return false;
    return namesEachField(record, shiftJis) || namesEachField(record, utf8);
}

// The first row's texts in Shift-JIS, for telling which fields they name;
// a text Shift-JIS cannot hold names none.
std::vector<std::string> headingsOf(const CsvRecord& record, CsvEncoding encoding) {
    std::vector<std::string> headings(record.fields.size());
    for (std::size_t column = 0; column < headings.size(); ++column) {
        std::string room;
        std::string_view text;
        if (!asCp932(record.fields[column], encoding, room, text))
            headings[column] = text;
    }
    return headings;
}

QString shownText(const std::string& field, CsvEncoding encoding) {
    return encoding == CsvEncoding::utf8
               ? QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()))
               : fromCp932(field);
}

void leaveOut(CardsFromCsv& read, int line, const RowFault& fault) {
    ++read.rowsLeftOut;
    if (read.problems.size() < problemsNamed)
        read.problems.push_back({line, reasonFor(fault)});
}

// Tells the progress every few tens of kilobytes of all the passes over
// the bytes; false once the reading is to stop.
class ProgressTeller {
public:
    ProgressTeller(const CsvProgress& tell, std::size_t all) : tell_(tell), all_(all) {}

    bool at(std::size_t done) {
        if (!tell_ || done < next_)
            return true;
        next_ = done + progressStep;
        return tell_(done, all_);
    }

private:
    const CsvProgress& tell_;
    std::size_t all_;
    std::size_t next_ = 0;
};

// The encoding the bytes are most likely in; nothing when stopped.
std::optional<CsvEncoding> detectEncoding(CsvInput& input, ProgressTeller& progress) {
    CsvPieces pieces(input);
    Utf8Share share;
    std::size_t done = 0;
    for (CsvPieces::Piece piece; (piece = pieces.next()).kind != CsvPieces::Piece::end;) {
        if (done == 0 && piece.bytes.starts_with(utf8ByteOrderMark))
            return CsvEncoding::utf8;
        // The parts of a record passed over may cut a character: a few bytes
        // in a megabyte, which do not change the share.
        share.add(piece.bytes);
        done += piece.bytes.size();
        if (!progress.at(done))
            return std::nullopt;
    }
    return share.likelyEncoding();
}

// Makes cards of the records one by one, in the memory of one record.
class CardMaker {
public:
    CardMaker(CardsFromCsv& read, const std::optional<ColumnFields>& chosen)
        : read_(read), chosen_(chosen) {}

    void passOver(int line) {
        first_ = false;
        leaveOut(read_, line, RowFault{RowFault::rowTooLong});
    }

    void take(const CsvRecord& record) {
        if (std::exchange(first_, false) && takeHeadings(record))
            return;
        // With every column left out there is nothing to make a card of.
        if (read_.headingRow && !fillsAnyField(shape_.columns))
            return;
        if (const std::optional<RowFault> fault =
                whyNoCard(record, read_.encoding, shape_, texts_, rooms_))
            leaveOut(read_, record.line, *fault);
        else
            read_.cards.push_back(cardOf(texts_, arena_));
    }

private:
    // The first row names the columns: the rows after it take their shape.
    bool takeHeadings(const CsvRecord& record) {
        if (record.malformed)
            return false;
        std::optional<ColumnFields> named =
            namesTheFields(record)
                ? columnsInFieldOrder()
                : columnsNamedBy(headingsOf(record, read_.encoding), record.fieldCount);
        if (!named)
            return false;
        read_.headingRow = true;
        read_.columnFields = chosen_ ? *chosen_ : *named;
        read_.columnFields.resize(record.fields.size(), columnLeftOut);
        for (const std::string& field : record.fields)
            read_.columnHeadings.push_back(shownText(field, read_.encoding));
        shape_ = {read_.columnFields, record.fieldCount};
        return true;
    }

    CardsFromCsv& read_;
    const std::optional<ColumnFields>& chosen_;
    RowShape shape_;
    CardArena arena_;
    RowTexts texts_;
    RowRooms rooms_;
    bool first_ = true;
};

// Reads the records of a piece, counting the bytes on from those done
// before; false when stopped. A record longer than any card's row, whole in
// the piece, is passed over as one cut short is.
bool readPiece(std::string_view piece, int& line, std::size_t done, ProgressTeller& progress,
               CardMaker& maker, CsvRecord& record) {
    CsvRecordReader reader(piece, line, columnsKept);
    for (std::size_t start = 0;; start = reader.position()) {
        if (!reader.next(record))
            break;
        if (!progress.at(done + reader.position()))
            return false;
        if (reader.position() - start > CsvPieces::longestRecord)
            maker.passOver(record.line);
        else
            maker.take(record);
    }
    line = reader.line();
    return true;
}

// Reads the records piece by piece, counting the bytes on from those done
// before; false when stopped.
bool readRecords(CsvInput& input, std::size_t done, ProgressTeller& progress, CardMaker& maker) {
    CsvPieces pieces(input);
    CsvRecord record;
    int line = 1;
    int passedOverFrom = 0; // the line a record passed over starts on
    bool firstPiece = true;
    for (CsvPieces::Piece piece; (piece = pieces.next()).kind != CsvPieces::Piece::end;) {
        if (piece.kind == CsvPieces::Piece::passedOver) {
            firstPiece = false;
            if (passedOverFrom == 0)
                passedOverFrom = line;
            line += lineBreaksIn(piece.bytes);
            if (piece.recordEnds)
                maker.passOver(std::exchange(passedOverFrom, 0));
            done += piece.bytes.size();
            if (!progress.at(done))
                return false;
            continue;
        }
        std::string_view bytes = piece.bytes;
        if (std::exchange(firstPiece, false) && bytes.starts_with(utf8ByteOrderMark)) {
            bytes.remove_prefix(utf8ByteOrderMark.size());
            done += utf8ByteOrderMark.size();
        }
        if (!readPiece(bytes, line, done, progress, maker, record))
            return false;
        done += bytes.size();
    }
    return true;
}

} // namespace

CardsFromCsv readCardsFromCsv(CsvInput& input, const CsvReading& how) {
    CardsFromCsv read;
    const std::size_t passes = how.encoding ? 1 : 2;
    ProgressTeller progress(how.progress, input.size() * passes);
    const std::optional<CsvEncoding> encoding =
        how.encoding ? how.encoding : detectEncoding(input, progress);
    if (!encoding) {
        read.stopped = true;
        return read;
    }
    read.encoding = *encoding;
    input.rewind();
    CardMaker maker(read, how.columnFields);
    read.stopped = !readRecords(input, input.size() * (passes - 1), progress, maker);
    return read;
}

CardsFromCsv readCardsFromCsv(std::string_view bytes, const CsvReading& how) {
    CsvBytesInput input(bytes);
    return readCardsFromCsv(input, how);
}

QString describe(const CsvProblem& problem) {
    return QStringLiteral("%1 行目：%2").arg(problem.line).arg(problem.reason);
}
