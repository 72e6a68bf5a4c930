#pragma once

#include "Card.h"

#include <array>
#include <string>

// The 23 records of a card in the catalogue file, in their file order. Only
// the memo is a long text record.
struct CardRecord {
    std::string TCard::*field;
    bool isLongText;
};

inline constexpr std::array<CardRecord, cardFieldCount> cardBlock = {{
    {&TCard::Name, false},     {&TCard::Kind, false},       {&TCard::Season, false},
    {&TCard::Storage, false},  {&TCard::Status, false},     {&TCard::Obtain, false},
    {&TCard::Brand, false},    {&TCard::Material, false},   {&TCard::Number, false},
    {&TCard::ID, false},       {&TCard::Rank, false},       {&TCard::Cteg1, false},
    {&TCard::Cteg2, false},    {&TCard::ObtainDate, false}, {&TCard::Price, false},
    {&TCard::Cleaning, false}, {&TCard::ImageFile, false},  {&TCard::Extra1, false},
    {&TCard::Memo, true},      {&TCard::Extra2, false},     {&TCard::Extra3, false},
    {&TCard::Extra4, false},   {&TCard::Extra5, false},
}};
