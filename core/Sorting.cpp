#include "Sorting.h"

#include "FieldSelector.h"

#include <string_view>
#include <unordered_map>
#include <vector>

void sortByKind(CardList& dispList, const CategoryTable& table, int column, int selector) {
    const int last = lastUsedRow(table);
    std::unordered_map<std::string_view, int> firstRowOfValue;
    for (int row = 1; row <= last; ++row)
        firstRowOfValue.try_emplace(table.cell(column, row), row);

    std::vector<std::vector<CardRef>> byRow(static_cast<std::size_t>(last > 0 ? last + 1 : 1));
    for (const auto& card : dispList) {
        auto found = firstRowOfValue.find(getSortText(*card, selector));
        if (found != firstRowOfValue.end())
            byRow[static_cast<std::size_t>(found->second)].push_back(card);
    }

    CardList sorted;
    sorted.reserve(static_cast<std::size_t>(dispList.count()));
    for (auto& rowCards : byRow)
        for (auto& card : rowCards)
            sorted.append(std::move(card));
    dispList = std::move(sorted);
}
