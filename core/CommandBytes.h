#pragma once

#include "core/Card.h"
#include "core/CategoryTable.h"
#include "core/Permutation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The bytes of a command, as the crash journal keeps them: a kind byte, the
// label byte, then the intent. Numbers are little-endian; a text is its
// 32-bit length and its bytes.

enum class CommandKind : std::uint8_t {
    storeCard = 1,
    insertCards,
    deleteCard,
    setTable,
    setUserName,
    reorderView,
    renumberSerials,
    reassignIDs,
    clearCards,
    replaceCatalogue,
};

void appendByte(std::string& out, std::uint8_t value);
void appendInt32(std::string& out, std::int32_t value);
void appendDouble(std::string& out, double value);
void appendText(std::string& out, std::string_view text);
void appendCard(std::string& out, const TCard& card);
void appendTable(std::string& out, const CategoryTable& table);
void appendPermutation(std::string& out, const Permutation& permutation);

// Reads what the append calls wrote. Each read gives nothing once the bytes
// run short or hold something no writer gives; then every later read does too.
class CommandBytesReader {
public:
    explicit CommandBytesReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::uint8_t> byte();
    std::optional<std::int32_t> int32();
    std::optional<std::int32_t> count(); // at least 0 and at most the bytes left
    std::optional<double> number();
    std::optional<std::string> text();
    std::optional<TCard> card();
    std::optional<CategoryTable> table();
    std::optional<Permutation> permutation();

    bool failed() const { return failed_; }
    bool atEnd() const { return !failed_ && rest_.empty(); }

private:
    std::optional<std::string_view> take(std::size_t size);

    std::string_view rest_;
    bool failed_ = false;
};
