#pragma once

#include "core/CardText.h"

#include <memory>

// One garment. Every text holds Shift-JIS (CP932) bytes exactly as the user
// or the data file gave them; an empty text and an absent one are the same.
// What the catalogue does with each field is described in CardFields.h.
struct TCard {
    CardText Name;
    CardText Number;
    CardText ID;
    CardText Kind;
    CardText Season;
    CardText Storage;
    CardText Status;
    CardText Obtain;
    CardText Brand;
    CardText Material;
    CardText Rank;
    CardText Price;
    CardText Cleaning;
    CardText Cteg1;
    CardText Cteg2;
    CardText Memo;
    CardText ObtainDate;
    CardText ImageFile;
    CardText Extra1;
    CardText Extra2;
    CardText Extra3;
    CardText Extra4;
    CardText Extra5;
};

// Lists share cards; a card lives while any list refers to it.
using CardRef = std::shared_ptr<TCard>;

// A field of a card, as the field table names it.
using CardMember = CardText TCard::*;
