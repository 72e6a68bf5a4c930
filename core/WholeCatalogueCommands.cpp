// The commands of the File menu that change the whole catalogue: 新規データ
// and opening another data file.
#include "core/CatalogueReplacement.h"
#include "core/CommandSupport.h"
#include "core/ListTool.h"

#include <utility>

namespace {

// The heap the cards of a list take, counted when a command takes them over.
// A large list is judged from cards spread evenly over it: reading every text
// of a million cards would cost more than the command itself.
std::size_t cardsBytes(const CardList& cards) {
    constexpr int sampled = 1024;
    const int count = cards.count();
    const int step = count > sampled ? count / sampled : 1;
    std::size_t bytes = 0;
    int seen = 0;
    for (int index = 0; index < count && seen < sampled; index += step, ++seen)
        bytes += cardBytes(*cards.item(index));
    const std::size_t perCard = seen == 0 ? 0 : bytes / static_cast<std::size_t>(seen);
    return static_cast<std::size_t>(count) * (sizeof(CardRef) + perCard);
}

class ClearCards : public CatalogueCommand {
public:
    ClearCards() : CatalogueCommand(CommandLabel::newCatalogue) {}

    void apply(Catalogue& catalogue) override {
        cards_ = catalogue.cardList;
        cardsBytes_ = cardsBytes(cards_);
        clearCatalogue(catalogue.cardList, catalogue.dispList);
        catalogue.idCodeCounts().forget();
        catalogue.currentIndex = -1;
    }
    void undo(Catalogue& catalogue) override {
        catalogue.cardList = std::exchange(cards_, CardList{});
        catalogue.cardList.touch();
        cardsBytes_ = 0;
        catalogue.idCodeCounts().forget();
        showAllFromStart(catalogue);
    }
    std::size_t heldBytes() const override { return sizeof(*this) + cardsBytes_; }
    int cardConcerned(bool) const override { return -1; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::clearCards, label());
    }
    std::optional<int> cardCountAfter(int) const override { return 0; }

private:
    CardList cards_;
    std::size_t cardsBytes_ = 0;
};

// What an open replaces, and what it puts in their place, each held in a
// catalogue of its own.
Catalogue takeContent(Catalogue& catalogue) {
    Catalogue content;
    takeReadCatalogue(content, std::move(catalogue));
    return content;
}

// The cards keep their list's revision and the identification counts that
// went with them: whenever content is put back, every later change to those
// cards has been undone, so the counts still describe them.
void putContent(Catalogue& catalogue, Catalogue content) {
    takeReadCatalogue(catalogue, std::move(content));
    showAllFromStart(catalogue);
}

// The read catalogue's cards stay shared with the catalogue after apply: any
// later command that changes one of them in place has been undone by the time
// this one is undone or redone, so they hold what was read whenever it runs.
class ReplaceCatalogue : public CatalogueCommand {
public:
    explicit ReplaceCatalogue(Catalogue read)
        : CatalogueCommand(CommandLabel::openCatalogue), read_(std::move(read)),
          readBytes_(cardsBytes(read_.cardList)) {}

    void apply(Catalogue& catalogue) override {
        before_ = takeContent(catalogue);
        beforeBytes_ = cardsBytes(before_.cardList);
        putContent(catalogue, read_);
        applied_ = true;
    }
    void undo(Catalogue& catalogue) override {
        putContent(catalogue, std::exchange(before_, Catalogue{}));
        beforeBytes_ = 0;
        applied_ = false;
    }
    // While applied, the catalogue keeps the read cards alive as well.
    std::size_t heldBytes() const override {
        return sizeof(*this) + (applied_ ? beforeBytes_ : readBytes_);
    }
    int cardConcerned(bool) const override { return -1; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::replaceCatalogue, label());
        appendDouble(out, read_.fileDate);
        appendByte(out, read_.fileFlag);
        appendTable(out, read_.mainTable);
        appendTable(out, read_.expTable);
        appendText(out, read_.userName);
        appendInt32(out, read_.cardList.count());
        for (const CardRef& card : read_.cardList)
            appendCard(out, *card);
    }
    std::optional<int> cardCountAfter(int) const override { return read_.cardList.count(); }

private:
    Catalogue read_;
    std::size_t readBytes_;
    Catalogue before_;
    std::size_t beforeBytes_ = 0;
    bool applied_ = false;
};

} // namespace

std::unique_ptr<CatalogueCommand> clearCardsCommand() {
    return std::make_unique<ClearCards>();
}

std::unique_ptr<CatalogueCommand> replaceCatalogueCommand(Catalogue&& read) {
    return std::make_unique<ReplaceCatalogue>(takeContent(read));
}
