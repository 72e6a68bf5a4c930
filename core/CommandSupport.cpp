/*
 * Helpers the command kinds share: writing the kind and label bytes that open each command,
 * keeping currentIndex inside the view, estimating the heap a card takes, and writing packed texts
 * back into the cards' fields.
 */
#include "core/CommandSupport.h"

#include "core/CardFields.h"

void appendCommandHead(std::string& out, CommandKind kind, CommandLabel label) {
    appendByte(out, static_cast<std::uint8_t>(kind));
    appendByte(out, static_cast<std::uint8_t>(label));
}

void keepCurrentInView(Catalogue& catalogue) {
    // Example: a view of 3 cards pulls index 5 down to 2; an empty view gives last -1, so any
    // index above -1 becomes -1.
    const int last = catalogue.dispList.count() - 1;
    if (catalogue.currentIndex > last)
        catalogue.currentIndex = last;
    else if (catalogue.currentIndex < 0 && last >= 0)
        catalogue.currentIndex = 0;
}

void showAllFromStart(Catalogue& catalogue) {
    catalogue.showAll();
    catalogue.currentIndex = catalogue.dispList.empty() ? -1 : 0;
}

std::size_t cardBytes(const TCard& card) {
    std::size_t bytes = sizeof(TCard) + 2 * sizeof(void*); // the card and its shared count
    for (const CardField& field : cardFields) {
        const std::size_t size = (card.*field.member).size();
        // Empty texts are counted as taking no heap of their own.
        if (size > 0)
            bytes += sizeof(std::string) + size;
    }
    return bytes;
}

void writeTexts(const CardList& cards, const PackedTexts& texts, CardMember field) {
    visitField(
        cards, texts.count(), field, [&](std::size_t k) { return texts.index(k); },
        [&](std::size_t k, CardText& text) { text = texts.text(k); });
}
