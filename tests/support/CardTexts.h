#pragma once

#include "core/CardFields.h"

#include <string>
#include <vector>

// A card's 23 texts, by field index, for comparing whole cards byte for byte.
inline std::vector<std::string> textsOf(const TCard& card) {
    std::vector<std::string> texts;
    for (const CardField& field : cardFields)
        texts.emplace_back((card.*field.member).view());
    return texts;
}
