#include "storage/Records.h"

#include "core/ShiftJisCut.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {
// A category table has six columns; a far wider one can only be damage, and
// is refused before a grid that wide is made.
constexpr std::int32_t widestTable = 100;

// One piece of the buffer for the whole record: a million cards make 23
// million records.
void writeRecord(ByteWriter& out, std::string_view text, std::size_t limit) {
    const std::string_view kept = text.size() <= limit ? text : cutAtWholeCharacter(text, limit);
    const std::size_t recordSize = recordLengthSize + kept.size() + 1;
    if (recordSize > out.capacity()) {
        out.int32(static_cast<std::int32_t>(kept.size() + 1));
        out.bytes(kept);
        out.byte(0);
        return;
    }
    char* place = out.room(recordSize);
    putRecordLength(place, kept.size());
    std::memcpy(place + recordLengthSize, kept.data(), kept.size());
    place[recordLengthSize + kept.size()] = '\0';
}
} // namespace

std::string_view readStoredText(ByteReader& in, std::size_t limit) {
    const std::int32_t length = in.int32();
    if (length < 1 || static_cast<std::size_t>(length) > limit + 1)
        throw DamagedData();
    const std::string_view stored = in.bytes(static_cast<std::size_t>(length));
    const std::size_t zero = stored.find('\0');
    if (zero == std::string_view::npos)
        throw DamagedData();
    return stored.substr(0, zero);
}

std::string readText(ByteReader& in) {
    return std::string(readStoredText(in, textRecordLimit));
}

std::string readLongText(ByteReader& in) {
    return std::string(readStoredText(in, longTextRecordLimit));
}

void writeText(ByteWriter& out, std::string_view text) {
    writeRecord(out, text, textRecordLimit);
}

void writeLongText(ByteWriter& out, std::string_view text) {
    writeRecord(out, text, longTextRecordLimit);
}

void readGrid(ByteReader& in, CategoryTable& table) {
    const std::int32_t rows = in.int32();
    const std::int32_t columns = in.int32();
    // A table without columns stores no cell, so its row count could claim
    // anything; every row announced must fit in the bytes left.
    const auto recordsAnnounced = std::int64_t{rows} * columns;
    if (rows < 0 || rows > INT_MAX - 5 || columns < 1 || columns > widestTable ||
        recordsAnnounced > static_cast<std::int64_t>(in.remaining() / smallestRecordSize))
        throw DamagedData();
    const int finalRowCount = rows < 15 ? 20 : rows + 5;
    table.setColumnCount(columns);
    for (int row = 1; row <= rows; ++row) {
        // The rows grow with the cells really read, never ahead of them by
        // more than double: a file may claim more than it holds.
        if (row >= table.rowCount())
            table.setRowCount(static_cast<int>(std::min<std::int64_t>(
                finalRowCount, std::max<std::int64_t>(2 * std::int64_t{row}, 20))));
        for (int column = 0; column < columns; ++column)
            table.setCell(column, row, readText(in));
    }
    table.setRowCount(finalRowCount);
}

void writeGrid(ByteWriter& out, const CategoryTable& table) {
    const int rows = lastUsedRow(table);
    const int columns = table.columnCount();
    out.int32(rows);
    out.int32(columns);
    for (int row = 1; row <= rows; ++row)
        for (int column = 0; column < columns; ++column)
            writeText(out, table.cell(column, row));
}
