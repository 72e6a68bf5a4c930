#pragma once

#include <memory>
#include <string>

// One garment. Every text holds Shift-JIS (CP932) bytes exactly as the user
// or the data file gave them; an empty text and an absent one are the same.
// What the catalogue does with each field is described in CardFields.h.
struct TCard {
    std::string Name;
    std::string Number;
    std::string ID;
    std::string Kind;
    std::string Season;
    std::string Storage;
    std::string Status;
    std::string Obtain;
    std::string Brand;
    std::string Material;
    std::string Rank;
    std::string Price;
    std::string Cleaning;
    std::string Cteg1;
    std::string Cteg2;
    std::string Memo;
    std::string ObtainDate;
    std::string ImageFile;
    std::string Extra1;
    std::string Extra2;
    std::string Extra3;
    std::string Extra4;
    std::string Extra5;
};

// Lists share cards; a card lives while any list refers to it.
using CardRef = std::shared_ptr<TCard>;
