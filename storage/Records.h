#pragma once

#include "core/CategoryTable.h"
#include "core/RecordLimits.h"
#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The records of the catalogue file. A text record is an int32 L (the text's
// bytes + 1), the bytes and one zero byte, at most textRecordLimit bytes; the
// long text record of the memo holds at most longTextRecordLimit. Readers
// raise DamagedData on a record that ends early or that no writer makes.

// The length field that opens every record, in the file's byte order, which
// is the machine's.
inline constexpr std::size_t recordLengthSize = sizeof(std::uint32_t);
// The smallest record: a length and a single zero byte.
inline constexpr std::size_t smallestRecordSize = recordLengthSize + 1;

inline std::uint32_t recordLengthAt(const char* place) {
    std::uint32_t length = 0;
    std::memcpy(&length, place, recordLengthSize);
    return length;
}
// Writes the length field of the record holding textSize bytes.
inline void putRecordLength(char* place, std::size_t textSize) {
    const auto length = static_cast<std::uint32_t>(textSize + 1);
    std::memcpy(place, &length, recordLengthSize);
}

std::string readText(ByteReader& in);
std::string readLongText(ByteReader& in);
// The text of the next record of either kind, valid until the next read.
std::string_view readStoredText(ByteReader& in, std::size_t limit);

// Texts beyond the record's limit are cut at a whole Shift-JIS character.
void writeText(ByteWriter& out, std::string_view text);
void writeLongText(ByteWriter& out, std::string_view text);

// A table block: int32 n, int32 c, then the cells of rows 1 to n, column by
// column. Reading sets the row count to the larger of 20 and n + 5 and the
// column count to c, and overwrites only rows 1 to n.
void readGrid(ByteReader& in, CategoryTable& table);
// Writes rows 1 to lastUsedRow of the table.
void writeGrid(ByteWriter& out, const CategoryTable& table);
