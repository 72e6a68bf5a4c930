/*
 * Builds the CSV in one buffer and hands it to the sink each time it grows past a megabyte. Each
 * row is finished before the size check, so no piece ends inside a row. In UTF-8 each non-ASCII
 * field is decoded from CP932 and then encoded as UTF-8. Shift-JIS fields, and fields in plain
 * ASCII, go out as stored, because their bytes are the same in both encodings.
 */
#include "ui/exchange/CardsAsCsv.h"

#include "core/CardFields.h"
#include "ui/encoding/Cp932.h"
#include "ui/exchange/CsvRecords.h"

#include <string>

namespace {

// Large enough that a million cards take few calls of the sink.
constexpr std::size_t pieceSize = 1 << 20;
// Often enough for a progress bar that moves, rarely enough to cost nothing.
constexpr std::size_t cardsBetweenSteps = 1000;

void appendField(std::string& row, std::string_view bytes, CsvEncoding encoding) {
    if (encoding == CsvEncoding::shiftJis || isPlainAscii(bytes)) {
        appendCsvField(row, bytes);
        return;
    }
    const QByteArray utf8 = fromCp932(bytes).toUtf8();
    appendCsvField(row, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

template <typename TextOf> void appendRow(std::string& out, CsvEncoding encoding, TextOf textOf) {
    for (std::size_t i = 0; i < cardFields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendField(out, textOf(cardFields[i]), encoding);
    }
    out += "\r\n";
}

} // namespace

bool writeCardsAsCsv(const CardList& cards, CsvEncoding encoding, bool withByteOrderMark,
                     const std::function<void(std::string_view)>& sink,
                     const std::function<bool(std::size_t done, std::size_t all)>& goOn) {
    const auto all = static_cast<std::size_t>(cards.count());
    std::size_t done = 0;
    std::string out;
    // The extra quarter leaves room for the row that pushes the buffer past pieceSize before it is
    // flushed.
    out.reserve(pieceSize + pieceSize / 4);
    if (encoding == CsvEncoding::utf8 && withByteOrderMark)
        out += utf8ByteOrderMark;
    appendRow(out, encoding, [](const CardField& field) { return field.heading; });
    for (const CardRef& card : cards) {
        appendRow(out, encoding,
                  [&card](const CardField& field) { return (*card.*field.member).view(); });
        if (out.size() >= pieceSize) {
            sink(out);
            out.clear();
        }
        // done grows only when goOn is given. With 2500 cards it is asked at 1000 and 2000. A
        // false answer returns at once, and the rows still buffered never reach the sink.
        if (goOn && ++done % cardsBetweenSteps == 0 && !goOn(done, all))
            return false;
    }
    // This sends the rows left over after the last full piece, if any.
    if (!out.empty())
        sink(out);
    return true;
}
