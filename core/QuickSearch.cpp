#include "core/QuickSearch.h"

#include "core/CardFields.h"

#include <algorithm>
#include <functional>
#include <future>
#include <memory>

std::vector<FoldedText> searchWords(std::string_view typedCp932) {
    std::vector<FoldedText> words;
    const FoldedText folded = foldForSearch(typedCp932);
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t end = std::min(folded.find(u' ', start), folded.size());
        if (end > start)
            words.push_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

namespace {
// Parts the folded texts of a card, so that no word matches across two; no
// character folds to it.
constexpr char16_t betweenTexts = u'\xFFFF';

// The folded texts of the cards searched, one card at a time, in one buffer.
class FoldedCard {
public:
    std::u16string_view fold(const TCard& card) {
        std::size_t most = 0;
        for (const CardField& field : cardFields)
            most += mostFoldedUnits((card.*field.member).size()) + 1;
        if (most > capacity_) {
            capacity_ = std::max(most, 2 * capacity_);
            units_ = std::make_unique_for_overwrite<char16_t[]>(capacity_);
        }
        char16_t* end = units_.get();
        for (const CardField& field : cardFields) {
            end = foldInto(end, card.*field.member);
            *end++ = betweenTexts;
        }
        return {units_.get(), static_cast<std::size_t>(end - units_.get())};
    }

private:
    std::unique_ptr<char16_t[]> units_;
    std::size_t capacity_ = 0;
};

bool hasEveryWord(const TCard& card, const std::vector<FoldedText>& words, FoldedCard& folded) {
    const std::u16string_view texts = folded.fold(card);
    return std::all_of(words.begin(), words.end(), [&](const FoldedText& word) {
        return texts.find(word) != std::u16string_view::npos;
    });
}
} // namespace

bool cardHasEveryWord(const TCard& card, const std::vector<FoldedText>& words) {
    FoldedCard folded;
    return hasEveryWord(card, words, folded);
}

namespace {
// The cards of [from, to) that have every word, in their order.
std::vector<CardRef> cardsWithEveryWord(std::vector<CardRef>::const_iterator from,
                                        std::vector<CardRef>::const_iterator to,
                                        const std::vector<FoldedText>& words) {
    std::vector<CardRef> kept;
    FoldedCard folded;
    for (auto card = from; card != to; ++card)
        if (hasEveryWord(**card, words, folded))
            kept.push_back(*card);
    return kept;
}

// Below this many cards one thread answers within a keystroke.
constexpr int cardsForOneThread = 20000;
} // namespace

void selectWords(CardList& dispList, const std::vector<FoldedText>& words) {
    if (words.empty())
        return;
    // Each keystroke folds every text of every card: a large catalogue is
    // searched in two halves at once. Nothing changes the cards meanwhile.
    const auto middle = dispList.begin() + dispList.count() / 2;
    std::future<std::vector<CardRef>> firstHalf;
    if (dispList.count() >= cardsForOneThread)
        firstHalf = std::async(std::launch::async | std::launch::deferred, cardsWithEveryWord,
                               dispList.begin(), middle, std::cref(words));
    std::vector<CardRef> kept =
        cardsWithEveryWord(firstHalf.valid() ? middle : dispList.begin(), dispList.end(), words);
    if (firstHalf.valid()) {
        std::vector<CardRef> first = firstHalf.get();
        kept.insert(kept.begin(), std::make_move_iterator(first.begin()),
                    std::make_move_iterator(first.end()));
    }
    CardList result;
    result.assign(std::move(kept));
    dispList = std::move(result);
}
