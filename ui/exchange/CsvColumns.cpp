/*
 * Maps the headings of a CSV file's first row to card field indexes. A heading is trimmed of
 * surrounding blanks by walking it character by character, then matched against each field's
 * current and former export heading, and after those against a table of names users commonly give.
 * columnsNamedBy builds the column-to-field map for a whole row, and decides whether the row reads
 * as headings or as a card. chooseColumnField then applies a user's change to that map and keeps
 * each field in at most one column.
 */
#include "ui/exchange/CsvColumns.h"

#include "core/CardFields.h"
#include "core/ShiftJisCut.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::string_view fullWidthSpace = "\x81\x40";

// The length of the character at the start of the text.
std::size_t characterLength(std::string_view text) {
    // A Shift-JIS lead byte followed by another byte makes a two-byte character. A lead byte that
    // is last in the text counts as a single byte, so the walk never runs past the end.
    return text.size() >= 2 && isShiftJisLeadByte(text[0]) ? 2 : 1;
}

// Names a user commonly gives the fields in a sheet of their own, beside
// the headings the export writes.
struct FieldAlias {
    CardMember member;
    std::string_view name; // Shift-JIS
};

constexpr FieldAlias aliases[] = {
    {&TCard::Name, "\x96\xbc\x91\x4f"},                         // 名前
    {&TCard::Name, "\x83\x41\x83\x43\x83\x65\x83\x80\x96\xbc"}, // アイテム名
    {&TCard::Name, "\x8f\xa4\x95\x69\x96\xbc"},                 // 商品名
    {&TCard::Kind, "\x8e\xed\x97\xde"},                         // 種類
    {&TCard::ObtainDate, "\x8d\x77\x93\xfc\x93\xfa"},           // 購入日
    {&TCard::ObtainDate, "\x8d\x77\x93\xfc\x8e\x9e\x8a\xfa"},   // 購入時期
    {&TCard::ObtainDate, "\x93\xfc\x8e\xe8\x93\xfa"},           // 入手日
    {&TCard::Price, "\x92\x6c\x92\x69"},                        // 値段
    {&TCard::Price, "\x8d\x77\x93\xfc\x89\xbf\x8a\x69"},        // 購入価格
    {&TCard::Storage, "\x8e\xfb\x94\x5b\x8f\xea\x8f\x8a"},      // 収納場所
    {&TCard::Status, "\x8f\xf3\x91\xd4"},                       // 状態
    {&TCard::Brand, "\x83\x81\x81\x5b\x83\x4a\x81\x5b"},        // メーカー
    {&TCard::Memo, "\x94\xf5\x8d\x6c"},                         // 備考
    {&TCard::ImageFile, "\x89\xe6\x91\x9c"},                    // 画像
};

// The index is the field's position in cardFields, found by pointer difference, so the pointer
// must point into that array.
int indexOf(const CardField* field) {
    return static_cast<int>(field - cardFields.data());
}

bool isBlank(std::string_view character) {
    return character == " " || character == "\t" || character == fullWidthSpace;
}

} // namespace

ColumnFields columnsInFieldOrder() {
    ColumnFields columns(cardFields.size());
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

// Walks the characters from the start, since the second byte of a
// double-byte character may look like a space.
std::string_view withoutSurroundingBlanks(std::string_view text) {
    // begin starts past the end and end starts at 0, so a text made only of blanks leaves begin >=
    // end and returns an empty view. For example, "  ab " gives begin 2 and end 4, which yields
    // "ab".
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text.substr(at));
        if (!isBlank(text.substr(at, length))) {
            begin = std::min(begin, at);
            end = at + length;
        }
        at += length;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

std::optional<int> fieldNamedBy(std::string_view heading) {
    const std::string_view name = withoutSurroundingBlanks(heading);
    if (name.empty())
        return std::nullopt;
    // The export's own headings are tried before the aliases, so the first match decides the
    // field.
    for (const CardField& field : cardFields)
        if (name == field.heading || (!field.formerHeading.empty() && name == field.formerHeading))
            return indexOf(&field);
    for (const FieldAlias& alias : aliases)
        if (name == alias.name)
            return indexOf(fieldOf(alias.member));
    return std::nullopt;
}

std::optional<ColumnFields> columnsNamedBy(const std::vector<std::string>& headings,
                                           std::size_t fieldCount) {
    ColumnFields columns(headings.size(), columnLeftOut);
    // taken holds one flag per field. A later column naming a field that is already taken stays
    // columnLeftOut, but it still counts as named.
    std::vector<bool> taken(cardFields.size());
    std::size_t named = 0;
    std::size_t texts = 0;
    for (std::size_t column = 0; column < headings.size(); ++column) {
        if (!withoutSurroundingBlanks(headings[column]).empty())
            ++texts;
        const std::optional<int> field = fieldNamedBy(headings[column]);
        if (!field)
            continue;
        ++named;
        if (!taken[static_cast<std::size_t>(*field)]) {
            taken[static_cast<std::size_t>(*field)] = true;
            columns[column] = *field;
        }
    }
    const bool cardWide = fieldCount == cardFields.size();
    // Example: a 23-column row with 10 non-blank texts, 5 of them naming fields, gives 5*2 <= 10,
    // so the row reads as a card. With 6 named it reads as headings. A row of any other width
    // needs only one named column.
    if (named == 0 || (cardWide && named * 2 <= texts))
        return std::nullopt;
    return columns;
}

void chooseColumnField(ColumnFields& columns, std::size_t column, int field) {
    // Any column that already held the field gives it up, so the field fills from one column only.
    // columnLeftOut may stay on many columns.
    if (field != columnLeftOut)
        std::replace(columns.begin(), columns.end(), field, columnLeftOut);
    // at throws when the column is out of range.
    columns.at(column) = field;
}

bool fillsAnyField(const ColumnFields& columns) {
    return std::any_of(columns.begin(), columns.end(),
                       [](int field) { return field != columnLeftOut; });
}
