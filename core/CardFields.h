#pragma once

#include "core/CardField.h"
#include "core/CardFieldChecks.h"

#include <array>
#include <cstddef>
#include <string_view>

// The 23 fields in the order the record declares them, which is the index
// order of a card's fields.
inline constexpr std::array<CardField, 23> cardFields = {{
    {.member = &TCard::Name,
     .filePosition = 1,
     .heading = "\x95\x69\x96\xbc", // 品名
     .copied = true,
     .resultListColumn = 1,
     .listHeading = "\x95\x69\x81\x40\x96\xbc"}, // 品　名
    {.member = &TCard::Number,
     .filePosition = 9,
     .heading = "\x92\xca\x82\xb5\x94\xd4\x8d\x86"}, // 通し番号
    {.member = &TCard::ID,
     .filePosition = 10,
     .heading = "\x8e\xaf\x95\xca\x94\xd4\x8d\x86"}, // 識別番号
    {.member = &TCard::Kind,
     .filePosition = 2,
     .heading = "\x8e\xed\x95\xca", // 種別
     .copied = true,
     .choiceTable = ChoiceTable::main,
     .choiceColumn = 0,
     .selector = selector::kind,
     .resultListColumn = 2,
     .listHeading = "\x8e\xed\x81\x40\x95\xca"}, // 種　別
    {.member = &TCard::Season,
     .filePosition = 3,
     .heading = "\x8b\x47\x90\xdf", // 季節
     .copied = true,
     .choiceTable = ChoiceTable::main,
     .choiceColumn = 2,
     .selector = selector::season,
     .resultListColumn = 3,
     .listHeading = "\x8b\x47\x90\xdf"}, // 季節
    {.member = &TCard::Storage,
     .filePosition = 4,
     .heading = "\x95\xdb\x8a\xc7\x8f\xea\x8f\x8a", // 保管場所
     .copied = true,
     .choiceTable = ChoiceTable::main,
     .choiceColumn = 4,
     .selector = selector::storage,
     .resultListColumn = 5,
     .listHeading = "\x95\xdb\x8a\xc7\x8f\xea\x8f\x8a"}, // 保管場所
    {.member = &TCard::Status,
     .filePosition = 5,
     .heading = "\x83\x58\x83\x65\x81\x5b\x83\x5e\x83\x58", // ステータス
     .copied = true,
     .choiceTable = ChoiceTable::extended,
     .choiceColumn = 3,
     .selector = selector::status},
    {.member = &TCard::Obtain,
     .filePosition = 6,
     .heading = "\x93\xfc\x8e\xe8\x95\xfb\x96\x40", // 入手方法
     .copied = true,
     .choiceTable = ChoiceTable::extended,
     .choiceColumn = 0},
    {.member = &TCard::Brand,
     .filePosition = 7,
     .heading = "\x83\x75\x83\x89\x83\x93\x83\x68", // ブランド
     .copied = true,
     .choiceTable = ChoiceTable::extended,
     .choiceColumn = 1,
     .selector = selector::brand,
     .resultListColumn = 6,
     .listHeading = "\x83\x75\x83\x89\x83\x93\x83\x68"}, // ブランド
    {.member = &TCard::Material,
     .filePosition = 8,
     .heading = "\x91\x66\x8d\xde", // 素材
     .copied = true,
     .choiceTable = ChoiceTable::extended,
     .choiceColumn = 2},
    {.member = &TCard::Rank,
     .filePosition = 11,
     .heading = "\x83\x89\x83\x93\x83\x4e", // ランク
     .copied = true,
     .choiceTable = ChoiceTable::main,
     .choiceColumn = 3,
     .selector = selector::rank,
     .resultListColumn = 4,
     .listHeading = "\x83\x89\x83\x93\x83\x4e"}, // ランク
    {.member = &TCard::Price,
     .filePosition = 15,
     .heading = "\x89\xbf\x8a\x69", // 価格
     .copied = true},
    {.member = &TCard::Cleaning,
     .filePosition = 16,
     .heading = "\x83\x4e\x83\x8a\x81\x5b\x83\x6a\x83\x93\x83\x4f\x91\xe3", // クリーニング代
     .copied = true},
    {.member = &TCard::Cteg1,
     .filePosition = 12,
     .heading = "\x95\xaa\x97\xde\x82\x50", // 分類１
     .copied = true,
     .choiceTable = ChoiceTable::extended,
     .choiceColumn = 4,
     .selector = selector::cteg1},
    {.member = &TCard::Cteg2,
     .filePosition = 13,
     .heading = "\x95\xaa\x97\xde\x82\x51", // 分類２
     .copied = true,
     .choiceTable = ChoiceTable::extended,
     .choiceColumn = 5,
     .selector = selector::cteg2},
    {.member = &TCard::Memo,
     .filePosition = 19,
     .heading = "\x83\x81\x83\x82", // メモ
     .isLongText = true,
     .copied = true},
    {.member = &TCard::ObtainDate,
     .filePosition = 14,
     .heading = "\x93\xfc\x8e\xe8\x8e\x9e\x8a\xfa", // 入手時期
     .copied = true},
    // The picture is shown, not edited.
    {.member = &TCard::ImageFile,
     .filePosition = 17,
     .heading = "\x89\xe6\x91\x9c\x83\x74\x83\x40\x83\x43\x83\x8b"}, // 画像ファイル
    // The colour lives in the first reserved text, which earlier versions
    // read and wrote back untouched: their files keep it and ours read theirs.
    {.member = &TCard::Extra1,
     .filePosition = 18,
     .heading = "\x90\x46\x81\x41\x95\xbf",       // 色、柄
     .formerHeading = "\x97\x5c\x94\xf5\x82\x50", // 予備１
     .copied = true,
     .choiceTable = ChoiceTable::main,
     .choiceColumn = 5,
     .selector = selector::colour},
    // The other reserved texts are only kept.
    {.member = &TCard::Extra2, .filePosition = 20, .heading = "\x97\x5c\x94\xf5\x82\x51"}, // 予備２
    {.member = &TCard::Extra3, .filePosition = 21, .heading = "\x97\x5c\x94\xf5\x82\x52"}, // 予備３
    {.member = &TCard::Extra4, .filePosition = 22, .heading = "\x97\x5c\x94\xf5\x82\x53"}, // 予備４
    {.member = &TCard::Extra5, .filePosition = 23, .heading = "\x97\x5c\x94\xf5\x82\x54"}, // 予備５
}};

inline constexpr int cardFieldCount = static_cast<int>(cardFields.size());

// The field of a member, or nullptr for a member the table does not hold.
constexpr const CardField* fieldOf(CardMember member) {
    for (const CardField& field : cardFields)
        if (field.member == member)
            return &field;
    return nullptr;
}

inline constexpr int selectorCount =
    card_field_checks::fieldsWith(cardFields, &CardField::selector, selector::none);
inline constexpr int resultListFieldCount =
    card_field_checks::fieldsWith(cardFields, &CardField::resultListColumn, 0);

static_assert(sizeof(TCard) == cardFields.size() * sizeof(CardText),
              "every member of TCard needs its entry in cardFields");
static_assert(card_field_checks::membersDistinct(cardFields),
              "a member has two entries in cardFields");
static_assert(card_field_checks::numberedOnceEach(cardFields, &CardField::filePosition, 0, 1),
              "each position in the file's card block belongs to exactly one field");
static_assert(card_field_checks::fieldsWith(cardFields, &CardField::filePosition, 0) ==
                  cardFieldCount,
              "every field has its position in the file's card block");
static_assert(card_field_checks::numberedOnceEach(cardFields, &CardField::selector, selector::none,
                                                  0),
              "the field selectors run from 0 without a gap or a repeat");
static_assert(card_field_checks::numberedOnceEach(cardFields, &CardField::resultListColumn, 0, 1),
              "the result list's columns run from 1 without a gap or a repeat");
static_assert(card_field_checks::choicesWellFormed(cardFields),
              "a field offers choices from a table and one of its six columns, or none");

// The fields numbered first, first + 1, ... by the given number.
template <std::size_t Count>
constexpr std::array<const CardField*, Count> fieldsNumberedBy(int CardField::*number, int first) {
    std::array<const CardField*, Count> ordered{};
    for (const CardField& field : cardFields) {
        const int at = field.*number - first;
        if (at >= 0 && at < static_cast<int>(Count))
            ordered[static_cast<std::size_t>(at)] = &field;
    }
    return ordered;
}

// The fields in the order of a card block in the catalogue file.
inline constexpr auto fieldsInFileOrder =
    fieldsNumberedBy<cardFields.size()>(&CardField::filePosition, 1);

// The field each selector names, by selector number.
inline constexpr auto fieldsBySelector =
    fieldsNumberedBy<static_cast<std::size_t>(selectorCount)>(&CardField::selector, 0);

// The fields of the result list's columns 1 onwards.
inline constexpr auto resultListFields =
    fieldsNumberedBy<static_cast<std::size_t>(resultListFieldCount)>(&CardField::resultListColumn,
                                                                     1);

// The members by field index.
inline constexpr auto cardFieldsByIndex = [] {
    std::array<CardMember, cardFields.size()> members{};
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        members[i] = cardFields[i].member;
    return members;
}();
