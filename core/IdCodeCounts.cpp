/*
 * Keeps a map from the code part of each card ID to the number of cards carrying it, along with
 * the list revision and card count it was built for. count recounts every card whenever that pair
 * no longer matches. cardAdded and cardRemoved adjust one entry and take the new pair, but only
 * when the caller found the counts current before the change.
 */
#include "core/IdCodeCounts.h"

#include "core/IdNumbers.h"

int IdCodeCounts::count(const CardList& cardList, const std::string& code) {
    if (!describes(cardList))
        recount(cardList);
    const auto found = byCode_.find(std::string_view(code));
    return found == byCode_.end() ? 0 : found->second;
}

bool IdCodeCounts::describes(const CardList& cardList) const {
    return described_ && revision_ == cardList.revision() && cards_ == cardList.count();
}

void IdCodeCounts::cardAdded(bool describedBefore, const CardList& cardList, std::string_view id) {
    if (!describedBefore)
        return;
    // A code not seen before gets an entry at 0 first; a removal can leave an entry at 0.
    ++countOf(id);
    takeStateOf(cardList);
}

void IdCodeCounts::cardRemoved(bool describedBefore, const CardList& cardList,
                               std::string_view id) {
    if (!describedBefore)
        return;
    --countOf(id);
    takeStateOf(cardList);
}

void IdCodeCounts::idChanged(std::string_view oldId, std::string_view newId) {
    if (!described_)
        return;
    --countOf(oldId);
    ++countOf(newId);
}

int& IdCodeCounts::countOf(std::string_view id) {
    const std::string_view code = codePartOf(id);
    auto found = byCode_.find(code);
    if (found == byCode_.end())
        found = byCode_.emplace(std::string(code), 0).first;
    return found->second;
}

void IdCodeCounts::restart() {
    byCode_.clear();
    described_ = false;
}

void IdCodeCounts::recount(const CardList& cardList) {
    restart();
    for (const auto& card : cardList)
        ++countOf(card->ID);
    takeStateOf(cardList);
}

void IdCodeCounts::takeStateOf(const CardList& cardList) {
    described_ = true;
    revision_ = cardList.revision();
    cards_ = cardList.count();
}
