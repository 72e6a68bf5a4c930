// The commands that reorder or renumber many cards at once. They keep
// permutations and packed texts, never a copy of each card.
#include "core/CommandSupport.h"
#include "core/IdNumbers.h"
#include "core/ListTool.h"
#include "core/PackedTexts.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <span>
#include <utility>

namespace {

// Uses capacity, so the count covers reserved memory and not only the entries in use.
std::size_t permutationBytes(const Permutation& permutation) {
    return permutation.capacity() * sizeof(std::int32_t);
}

// Permutes the view, then keeps its first kept_ cards and moves the rest into dropped_. Undo
// appends them back and reverses the permutation. valid_ is checked once, at construction.
class ReorderView : public CatalogueCommand {
public:
    ReorderView(Permutation permutation, std::int32_t kept)
        : CatalogueCommand(CommandLabel::reorder), permutation_(std::move(permutation)),
          kept_(kept), valid_(isPermutation(permutation_) && kept_ >= 0 &&
                              static_cast<std::size_t>(kept_) <= permutation_.size()) {}

    void apply(Catalogue& catalogue) override {
        // A view whose count differs from the permutation's size is left alone. applied_ then
        // makes undo restore nothing.
        applied_ = fitsView(catalogue.dispList.count());
        if (!applied_)
            return;
        permuteList(catalogue.dispList, permutation_);
        std::vector<CardRef> view = catalogue.dispList.release();
        dropped_.assign(std::make_move_iterator(view.begin() + kept_),
                        std::make_move_iterator(view.end()));
        view.resize(static_cast<std::size_t>(kept_));
        catalogue.dispList.assign(std::move(view));
        // With kept_ equal to 0 the current index becomes -1.
        catalogue.currentIndex = std::min(catalogue.currentIndex, kept_ - 1);
    }
    void undo(Catalogue& catalogue) override {
        // The view is restored only if it still holds exactly the kept cards. The dropped cards
        // are let go either way.
        if (applied_ && catalogue.dispList.count() == kept_) {
            std::vector<CardRef> view = catalogue.dispList.release();
            view.insert(view.end(), std::make_move_iterator(dropped_.begin()),
                        std::make_move_iterator(dropped_.end()));
            catalogue.dispList.assign(std::move(view));
            unpermuteList(catalogue.dispList, permutation_);
            // A restored view that is no longer empty gets a current card again.
            if (catalogue.currentIndex < 0 && !catalogue.dispList.empty())
                catalogue.currentIndex = 0;
        }
        dropped_.clear();
        applied_ = false;
    }
    std::size_t heldBytes() const override {
        return sizeof(*this) + permutationBytes(permutation_) + dropped_.size() * sizeof(CardRef);
    }
    int cardConcerned(bool) const override { return -1; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::reorderView, label());
        appendPermutation(out, permutation_);
        appendInt32(out, kept_);
    }
    // Only the view changes, never the card count.
    std::optional<int> cardCountAfter(int cardCount) const override { return cardCount; }

private:
    bool fitsView(int viewCount) const {
        return valid_ && static_cast<std::size_t>(viewCount) == permutation_.size();
    }

    Permutation permutation_;
    std::int32_t kept_;
    bool valid_;
    bool applied_ = false;
    std::vector<CardRef> dropped_; // the cards the reorder left off the view
};

// Where each card of the view stands in the catalogue; the catalogue's own
// order when the view is not an order of every card.
Permutation catalogueOrderOfView(const Catalogue& catalogue) {
    const std::size_t count = static_cast<std::size_t>(catalogue.cardList.count());
    Permutation identity(count);
    std::iota(identity.begin(), identity.end(), 0);
    // A view of another size, or one sharing the catalogue's cards, yields the catalogue's own
    // order.
    if (static_cast<std::size_t>(catalogue.dispList.count()) != count ||
        catalogue.dispList.sharesCardsWith(catalogue.cardList))
        return identity;
    std::vector<std::pair<const TCard*, std::int32_t>> byAddress(count);
    for (std::size_t i = 0; i < count; ++i)
        byAddress[i] = {catalogue.cardList.item(static_cast<long long>(i)).get(),
                        static_cast<std::int32_t>(i)};
    // Sorting by address lets each view card be found by binary search, in n log n overall.
    std::sort(byAddress.begin(), byAddress.end());
    Permutation order(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TCard* card = catalogue.dispList.item(static_cast<long long>(i)).get();
        const auto found = std::lower_bound(byAddress.begin(), byAddress.end(),
                                            std::pair<const TCard*, std::int32_t>{card, 0});
        // A view card that is not in the catalogue makes the whole result fall back to the
        // identity.
        if (found == byAddress.end() || found->first != card)
            return identity;
        order[i] = found->second;
    }
    // A view holding one card twice passes the lookups but not this check.
    return isPermutation(order) ? order : identity;
}

// Reorders the catalogue by the permutation and sets each card's Number to its new position plus
// one. Only the cards whose number changed have their old numbers kept.
class RenumberSerials : public CatalogueCommand {
public:
    explicit RenumberSerials(Permutation permutation)
        : CatalogueCommand(CommandLabel::renumberSerials), permutation_(std::move(permutation)),
          valid_(isPermutation(permutation_)) {}

    void apply(Catalogue& catalogue) override {
        // An order that does not fit the catalogue (the caller's fault) is
        // refused whole rather than dropping or doubling cards.
        applied_ = cardCountAfter(catalogue.cardList.count()).has_value();
        if (!applied_)
            return;
        // Tested on the catalogue before it changes. The counts are relisted afterwards only if
        // they described it.
        const bool counted = catalogue.idCodeCounts().describes(catalogue.cardList);
        letGoOfSharedView(catalogue.cardList, catalogue.dispList);
        permuteList(catalogue.cardList, permutation_);
        // The first apply finds and records the changed cards. A redo rewrites only the recorded
        // ones.
        if (std::exchange(numbered_, true))
            writeSerials(catalogue.cardList);
        else
            number(catalogue.cardList);
        // Reordering keeps every card's ID, so counts that held still hold.
        if (counted)
            catalogue.idCodeCounts().listWhole(catalogue.cardList);
        showAllFromStart(catalogue);
    }
    void undo(Catalogue& catalogue) override {
        if (!std::exchange(applied_, false))
            return;
        const bool counted = catalogue.idCodeCounts().describes(catalogue.cardList);
        // Old numbers are written before unpermuting because their indices refer to the new order.
        writeTexts(catalogue.cardList, oldNumbers_, &TCard::Number);
        letGoOfSharedView(catalogue.cardList, catalogue.dispList);
        unpermuteList(catalogue.cardList, permutation_);
        if (counted)
            catalogue.idCodeCounts().listWhole(catalogue.cardList);
        showAllFromStart(catalogue);
    }
    std::size_t heldBytes() const override {
        return sizeof(*this) + permutationBytes(permutation_) + oldNumbers_.heldBytes();
    }
    int cardConcerned(bool) const override { return -1; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::renumberSerials, label());
        appendPermutation(out, permutation_);
    }
    std::optional<int> cardCountAfter(int cardCount) const override {
        if (!valid_ || static_cast<std::size_t>(cardCount) != permutation_.size())
            return std::nullopt;
        return cardCount;
    }

private:
    // The serial of the card at index, written into digits.
    static std::string_view serialOf(std::size_t index, std::span<char, 16> digits) {
        // Serials count from 1: index 0 gives "1".
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), index + 1).ptr;
        return std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }

    // The first time: every card whose number differs from its serial keeps
    // its old number and takes the serial.
    void number(const CardList& cards) {
        const auto count = static_cast<std::size_t>(cards.count());
        // Room for every number at once: serials of up to seven digits.
        oldNumbers_.reserve(count, count * 7);
        // The index function maps each k to the card visited, here the k-th card in the new order.
        visitField(
            cards, count, &TCard::Number, [](std::size_t k) { return static_cast<long long>(k); },
            [this](std::size_t k, CardText& number) {
                char digits[16];
                const std::string_view serial = serialOf(k, digits);
                // Cards already holding their serial are not recorded, so they cost no memory and
                // are skipped on redo.
                if (number == serial)
                    return;
                // The old number is kept before it is overwritten.
                oldNumbers_.add(static_cast<std::int32_t>(k), number);
                number = serial;
            });
        oldNumbers_.shrinkToFit();
    }

    // A redo: the same cards take their serials again.
    void writeSerials(const CardList& cards) const {
        visitField(
            cards, oldNumbers_.count(), &TCard::Number,
            [this](std::size_t k) { return oldNumbers_.index(k); },
            [this](std::size_t k, CardText& number) {
                char digits[16];
                // The recorded index is the card's position in the new order, so its serial is
                // that position plus one.
                number = serialOf(static_cast<std::size_t>(oldNumbers_.index(k)), digits);
            });
    }

    Permutation permutation_;
    bool valid_;
    bool applied_ = false;
    bool numbered_ = false;
    PackedTexts oldNumbers_; // by index in the new order
};

// Apply keeps the IDs it changed and the IDs it gave, so that undo and redo
// write only those cards back instead of renumbering every card again.
class ReassignIDs : public CatalogueCommand {
public:
    ReassignIDs() : CatalogueCommand(CommandLabel::reassignIDs) {}

    // The first apply renumbers and records every change. A redo writes back only the recorded new
    // IDs.
    void apply(Catalogue& catalogue) override {
        if (std::exchange(renumbered_, true))
            writeTexts(catalogue.cardList, given_, &TCard::ID);
        else
            renumber(catalogue);
        // The stored ID code counts no longer hold once IDs change.
        catalogue.idCodeCounts().forget();
    }
    void undo(Catalogue& catalogue) override {
        // The recorded indices are catalogue positions at apply time, so undo expects the
        // catalogue in that same order.
        writeTexts(catalogue.cardList, replaced_, &TCard::ID);
        catalogue.idCodeCounts().forget();
    }
    std::size_t heldBytes() const override {
        return sizeof(*this) + replaced_.heldBytes() + given_.heldBytes();
    }
    int cardConcerned(bool) const override { return -1; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::reassignIDs, label());
    }
    std::optional<int> cardCountAfter(int cardCount) const override { return cardCount; }

private:
    void renumber(Catalogue& catalogue) {
        reassignIDs(catalogue.cardList, catalogue.mainTable,
                    [this](int index, std::string_view oldId, std::string_view newId) {
                        // Both texts are added together, so entry k of each refers to the same
                        // card.
                        replaced_.add(index, oldId);
                        given_.add(index, newId);
                    });
    }

    bool renumbered_ = false;
    PackedTexts replaced_;
    PackedTexts given_;
};

} // namespace

std::unique_ptr<CatalogueCommand> reorderViewCommand(std::vector<std::int32_t> permutation,
                                                     std::optional<std::int32_t> kept) {
    const auto all = static_cast<std::int32_t>(permutation.size());
    // With no kept count, every card stays on view.
    return std::make_unique<ReorderView>(std::move(permutation), kept.value_or(all));
}

std::unique_ptr<CatalogueCommand> renumberSerialsCommand(const Catalogue& catalogue) {
    // Serials then follow the order the view shows.
    return renumberSerialsCommand(catalogueOrderOfView(catalogue));
}

std::unique_ptr<CatalogueCommand> renumberSerialsCommand(std::vector<std::int32_t> permutation) {
    return std::make_unique<RenumberSerials>(std::move(permutation));
}

std::unique_ptr<CatalogueCommand> reassignIDsCommand() {
    return std::make_unique<ReassignIDs>();
}
