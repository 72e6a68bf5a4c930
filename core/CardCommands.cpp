// The commands that change one card or add a few: store, insert, delete.
#include "core/CardFields.h"
#include "core/CommandSupport.h"
#include "core/ListTool.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

// Writes every text of `from` into the card, a card of the catalogue, and
// tells the identification counts of an ID that changed.
void writeCard(Catalogue& catalogue, TCard& card, const TCard& from) {
    // The ID is written apart from the other texts so the identification counts learn the old and
    // new ID while the card still holds the old one; the counts are told only while they describe
    // the catalogue's card list.
    if (card.ID != from.ID) {
        IdCodeCounts& counts = catalogue.idCodeCounts();
        if (counts.describes(catalogue.cardList))
            counts.idChanged(card.ID, from.ID);
        card.ID = from.ID;
    }
    // Every other text is copied as it stands; the ID is skipped here because it was written
    // above.
    for (const CardField& field : cardFields)
        if (field.member != &TCard::ID)
            card.*field.member = from.*field.member;
}

// Replaces every text of the card at a catalogue index with those of after_, and keeps a copy of
// what it replaced so that undo can write it back.
class StoreCard : public CatalogueCommand {
public:
    StoreCard(int index, TCard after, CommandLabel label)
        : CatalogueCommand(label), index_(index), after_(std::move(after)) {}

    void apply(Catalogue& catalogue) override {
        TCard& card = *catalogue.cardList.item(index_);
        // The copy is taken before writing, since writeCard overwrites the card in place.
        before_ = card;
        writeCard(catalogue, card, after_);
    }
    void undo(Catalogue& catalogue) override {
        writeCard(catalogue, *catalogue.cardList.item(index_), before_);
        // Clearing the copy gives back its texts, so heldBytes then counts only after_.
        before_ = TCard{};
    }
    std::size_t heldBytes() const override {
        return sizeof(*this) + cardBytes(after_) + cardBytes(before_);
    }
    int cardConcerned(bool) const override { return index_; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::storeCard, label());
        appendInt32(out, index_);
        appendCard(out, after_);
    }
    // A store whose index lies outside 0 to cardCount - 1 cannot follow, so this gives nullopt;
    // otherwise the count stays the same.
    std::optional<int> cardCountAfter(int cardCount) const override {
        if (index_ < 0 || index_ >= cardCount)
            return std::nullopt;
        return cardCount;
    }

private:
    int index_;
    TCard after_;
    TCard before_;
};

class InsertCards : public CatalogueCommand {
public:
    InsertCards(std::vector<TCard> cards, CommandLabel label)
        : CatalogueCommand(label), cards_(std::move(cards)) {}

    void apply(Catalogue& catalogue) override {
        // The new cards start at the catalogue's old end, and undo removes everything from this
        // index on.
        firstIndex_ = catalogue.cardList.count();
        shownBefore_ = shownCardIndex(catalogue);
        // When the view shares its cards with the catalogue, the new cards reach it through
        // showAll after the loop; otherwise each one is appended to the view as well.
        const bool shared = letGoOfSharedView(catalogue.cardList, catalogue.dispList);
        for (const TCard& card : cards_) {
            // This is asked before each append because cardAdded needs to know whether the counts
            // described the list before this card joined it.
            const bool counted = catalogue.idCodeCounts().describes(catalogue.cardList);
            auto added = std::make_shared<TCard>(card);
            catalogue.cardList.append(added);
            catalogue.idCodeCounts().cardAdded(counted, catalogue.cardList, added->ID);
            if (!shared)
                catalogue.dispList.append(std::move(added));
        }
        if (shared)
            catalogue.showAll();
        // The current card becomes the first one inserted: with a view of 10 after adding 3, it is
        // 7. When nothing was inserted, the current card stays.
        if (!cards_.empty())
            catalogue.currentIndex = catalogue.dispList.count() - static_cast<int>(cards_.size());
        keepCurrentInView(catalogue);
    }
    void undo(Catalogue& catalogue) override {
        const bool shared = letGoOfSharedView(catalogue.cardList, catalogue.dispList);
        if (!shared)
            dropFromViewEnd(catalogue);
        // Pops from the catalogue's end until it is as long as before apply, asking before each
        // removal whether the counts still describe it, as apply does.
        while (catalogue.cardList.count() > firstIndex_) {
            const CardRef gone = catalogue.cardList.item(catalogue.cardList.count() - 1);
            const bool counted = catalogue.idCodeCounts().describes(catalogue.cardList);
            catalogue.cardList.deleteAt(catalogue.cardList.count() - 1);
            catalogue.idCodeCounts().cardRemoved(counted, catalogue.cardList, gone->ID);
        }
        if (shared)
            catalogue.showAll();
        keepCurrentInView(catalogue);
    }
    std::size_t heldBytes() const override {
        // The vector's capacity counts each TCard slot once, so each card adds only what cardBytes
        // counts beyond sizeof(TCard).
        std::size_t bytes = sizeof(*this) + cards_.capacity() * sizeof(TCard);
        for (const TCard& card : cards_)
            bytes += cardBytes(card) - sizeof(TCard);
        return bytes;
    }
    // After apply, this is the first inserted index; before apply, it is the catalogue index of
    // the card then shown, or -1.
    int cardConcerned(bool after) const override { return after ? firstIndex_ : shownBefore_; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::insertCards, label());
        appendInt32(out, static_cast<std::int32_t>(cards_.size()));
        for (const TCard& card : cards_)
            appendCard(out, card);
    }
    std::optional<int> cardCountAfter(int cardCount) const override {
        return cardCount + static_cast<int>(cards_.size());
    }

private:
    // Gives -1 when no card is current. A view sharing the catalogue's cards has the same indexes;
    // any other view is looked up by card.
    static int shownCardIndex(const Catalogue& catalogue) {
        const int current = catalogue.currentIndex;
        if (current < 0 || current >= catalogue.dispList.count())
            return -1;
        if (catalogue.dispList.sharesCardsWith(catalogue.cardList))
            return current;
        return catalogue.cardList.indexOf(catalogue.dispList.item(current));
    }

    // The view the cards joined at its end still ends with them, unless it was
    // rebuilt since and holds them wherever its order put them.
    void dropFromViewEnd(Catalogue& catalogue) const {
        CardList& view = catalogue.dispList;
        int index = catalogue.cardList.count() - 1;
        // Walks back from the catalogue's last card, popping the view's end while the two match.
        // For example, with firstIndex_ 5, eight cards, and a view ending in cards 5, 6 and 7,
        // three pops leave index at 4 and the function returns.
        for (; index >= firstIndex_ && !view.empty(); --index) {
            if (view.item(view.count() - 1) != catalogue.cardList.item(index))
                break;
            view.deleteAt(view.count() - 1);
        }
        if (index < firstIndex_)
            return;
        // Any inserted cards left over are found by address and erased in one pass, which keeps
        // the order of the rest of the view.
        std::unordered_set<const TCard*> inserted;
        for (int i = firstIndex_; i <= index; ++i)
            inserted.insert(catalogue.cardList.item(i).get());
        std::vector<CardRef> kept = view.release();
        std::erase_if(kept, [&](const CardRef& card) { return inserted.contains(card.get()); });
        view.assign(std::move(kept));
    }

    std::vector<TCard> cards_;
    int firstIndex_ = 0;
    int shownBefore_ = -1;
};

class DeleteCard : public CatalogueCommand {
public:
    explicit DeleteCard(int index) : CatalogueCommand(CommandLabel::deleteCard), index_(index) {}

    void apply(Catalogue& catalogue) override {
        // The command holds the card itself, so undo can put back this same card.
        card_ = catalogue.cardList.item(index_);
        const bool counted = catalogue.idCodeCounts().describes(catalogue.cardList);
        if (letGoOfSharedView(catalogue.cardList, catalogue.dispList)) {
            // -1 means the view was rebuilt with showAll, so undo has no view position to restore.
            viewPlace_ = -1;
            catalogue.cardList.deleteAt(index_);
            catalogue.showAll();
        } else {
            viewPlace_ = catalogue.dispList.indexOf(card_);
            if (viewPlace_ >= 0)
                catalogue.dispList.deleteAt(viewPlace_);
            catalogue.cardList.deleteAt(index_);
        }
        // The view's revision after the delete lets undo tell whether the view has been rebuilt
        // since.
        viewAfterApply_ = catalogue.dispList.revision();
        // The card that took its place, or the new last one.
        shownAfter_ = std::min(index_, catalogue.cardList.count() - 1);
        catalogue.idCodeCounts().cardRemoved(counted, catalogue.cardList, card_->ID);
        keepCurrentInView(catalogue);
    }
    void undo(Catalogue& catalogue) override {
        const bool counted = catalogue.idCodeCounts().describes(catalogue.cardList);
        // This is read before this undo touches either list.
        const bool viewUntouched = catalogue.dispList.revision() == viewAfterApply_;
        if (letGoOfSharedView(catalogue.cardList, catalogue.dispList)) {
            catalogue.cardList.insert(index_, card_);
            catalogue.showAll();
            catalogue.currentIndex = index_;
        } else {
            catalogue.cardList.insert(index_, card_);
            // A view rebuilt since the delete shows what its own conditions
            // pick; the card goes back only into the view it left.
            if (viewUntouched && viewPlace_ >= 0) {
                catalogue.dispList.insert(viewPlace_, card_);
                catalogue.currentIndex = viewPlace_;
            }
        }
        catalogue.idCodeCounts().cardAdded(counted, catalogue.cardList, card_->ID);
        // Letting go of the card makes heldBytes count none.
        card_.reset();
        keepCurrentInView(catalogue);
    }
    std::size_t heldBytes() const override {
        return sizeof(*this) + (card_ ? cardBytes(*card_) : 0);
    }
    int cardConcerned(bool after) const override { return after ? shownAfter_ : index_; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::deleteCard, label());
        appendInt32(out, index_);
    }
    // A delete whose index lies outside 0 to cardCount - 1 cannot follow, so this gives nullopt;
    // otherwise there is one card fewer.
    std::optional<int> cardCountAfter(int cardCount) const override {
        if (index_ < 0 || index_ >= cardCount)
            return std::nullopt;
        return cardCount - 1;
    }

private:
    int index_;
    CardRef card_;
    int viewPlace_ = -1;
    std::uint64_t viewAfterApply_ = 0;
    int shownAfter_ = -1;
};

} // namespace

// Each command is built only through these functions, and the index given is the card's place in
// the catalogue, not in the view.
std::unique_ptr<CatalogueCommand> storeCardCommand(int catalogueIndex, TCard after,
                                                   CommandLabel label) {
    return std::make_unique<StoreCard>(catalogueIndex, std::move(after), label);
}

std::unique_ptr<CatalogueCommand> insertCardsCommand(std::vector<TCard> cards, CommandLabel label) {
    return std::make_unique<InsertCards>(std::move(cards), label);
}

std::unique_ptr<CatalogueCommand> deleteCardCommand(int catalogueIndex) {
    return std::make_unique<DeleteCard>(catalogueIndex);
}
