/*
 * Writes and reads the journal's byte form: numbers go as little-endian 32-bit words, a text as
 * its length word and bytes, a card as its fields' texts in cardFields order, and a table as its
 * column count, row count and then its cells row by row. The reader keeps the unread bytes and a
 * failure flag. take sets the flag on any short read and refuses every read after it, so a record
 * that breaks part way can't be read on from later bytes. Counts are checked against the bytes
 * left before anything is sized by them.
 */
#include "core/CommandBytes.h"

#include "core/CardFields.h"

#include <cstring>

void appendByte(std::string& out, std::uint8_t value) {
    out.push_back(static_cast<char>(value));
}

void appendInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        appendByte(out, static_cast<std::uint8_t>(bits >> shift));
}

void appendDouble(std::string& out, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // A double goes as its bit pattern, low word then high word, the order number reads them back
    // in.
    appendInt32(out, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
    appendInt32(out, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
}

void appendText(std::string& out, std::string_view text) {
    appendInt32(out, static_cast<std::int32_t>(text.size()));
    out.append(text);
}

void appendCard(std::string& out, const TCard& card) {
    for (const CardField& field : cardFields)
        appendText(out, card.*field.member);
}

void appendTable(std::string& out, const CategoryTable& table) {
    appendInt32(out, table.columnCount());
    appendInt32(out, table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            appendText(out, table.cell(column, row));
}

void appendPermutation(std::string& out, const Permutation& permutation) {
    appendInt32(out, static_cast<std::int32_t>(permutation.size()));
    out.reserve(out.size() + 4 * permutation.size());
    for (const std::int32_t index : permutation)
        appendInt32(out, index);
}

std::optional<std::string_view> CommandBytesReader::take(std::size_t size) {
    if (failed_ || size > rest_.size()) {
        failed_ = true;
        return std::nullopt;
    }
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
}

std::optional<std::uint8_t> CommandBytesReader::byte() {
    const auto bytes = take(1);
    if (!bytes)
        return std::nullopt;
    return static_cast<std::uint8_t>((*bytes)[0]);
}

std::optional<std::int32_t> CommandBytesReader::int32() {
    const auto bytes = take(4);
    if (!bytes)
        return std::nullopt;
    std::uint32_t bits = 0;
    // Builds from the last byte back, so the first byte read ends up lowest, undoing appendInt32.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<std::uint8_t>((*bytes)[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> CommandBytesReader::count() {
    const auto value = int32();
    // A length larger than the bytes left can never be met, so it fails here, before a caller
    // reserves anything for it.
    if (!value || *value < 0 || static_cast<std::size_t>(*value) > rest_.size()) {
        failed_ = true;
        return std::nullopt;
    }
    return value;
}

std::optional<double> CommandBytesReader::number() {
    const auto low = int32();
    const auto high = int32();
    if (!low || !high)
        return std::nullopt;
    const std::uint64_t bits =
        static_cast<std::uint32_t>(*low) | (std::uint64_t{static_cast<std::uint32_t>(*high)} << 32);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<std::string> CommandBytesReader::text() {
    const auto size = count();
    if (!size)
        return std::nullopt;
    const auto bytes = take(static_cast<std::size_t>(*size));
    if (!bytes)
        return std::nullopt;
    return std::string(*bytes);
}

std::optional<TCard> CommandBytesReader::card() {
    TCard card;
    for (const CardField& field : cardFields) {
        auto value = text();
        if (!value)
            return std::nullopt;
        card.*field.member = std::move(*value);
    }
    return card;
}

std::optional<CategoryTable> CommandBytesReader::table() {
    const auto columns = count();
    const auto rows = count();
    // Each cell takes at least its four length bytes.
    if (!columns || !rows ||
        std::int64_t{*columns} * *rows * 4 > static_cast<std::int64_t>(rest_.size())) {
        failed_ = true;
        return std::nullopt;
    }
    // Starts from the default size; the two setters resize it to the read counts and every cell is
    // then written below.
    CategoryTable table;
    table.setColumnCount(*columns);
    table.setRowCount(*rows);
    for (int row = 0; row < *rows; ++row)
        for (int column = 0; column < *columns; ++column) {
            auto cell = text();
            if (!cell)
                return std::nullopt;
            table.setCell(column, row, std::move(*cell));
        }
    return table;
}

std::optional<Permutation> CommandBytesReader::permutation() {
    const auto size = count();
    if (!size || std::int64_t{*size} * 4 > static_cast<std::int64_t>(rest_.size())) {
        failed_ = true;
        return std::nullopt;
    }
    Permutation permutation(static_cast<std::size_t>(*size));
    for (auto& index : permutation)
        index = *int32();
    // Indices that fail isPermutation mark the reader failed, just as short bytes would.
    if (!isPermutation(permutation)) {
        failed_ = true;
        return std::nullopt;
    }
    return permutation;
}
