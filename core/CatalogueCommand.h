#pragma once

#include "core/Card.h"
#include "core/Catalogue.h"
#include "core/CategoryTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the user did, so that the menus can name it (元に戻す：カードの削除).
// Stored in the command's bytes.
enum class CommandLabel : std::uint8_t {
    editCard = 1,
    pictureChange,
    newCard,
    copyCard,
    deleteCard,
    importCsv,
    editTable,
    userName,
    reorder,
    renumberSerials,
    reassignIDs,
    newCatalogue,
    openCatalogue,
};
inline constexpr std::uint8_t lastCommandLabel =
    static_cast<std::uint8_t>(CommandLabel::openCatalogue);

enum class TableId : std::uint8_t { main = 0, extended = 1 };

// One change of the catalogue's content that can be taken back exactly: every
// change goes through a command, so that undo gives back the very bytes the
// file would have held before.
class CatalogueCommand {
public:
    virtual ~CatalogueCommand() = default;
    CommandLabel label() const { return label_; }
    // Applies the change, first taking what undo needs (the values it replaces).
    virtual void apply(Catalogue& catalogue) = 0;
    // Puts back exactly what apply replaced.
    virtual void undo(Catalogue& catalogue) = 0;
    // An estimate of the heap this command keeps for undo and redo: texts,
    // arrays and the cards it alone keeps alive.
    virtual std::size_t heldBytes() const = 0;
    // The index in cardList of the card to show after apply (after == true)
    // or undo (after == false); -1 when the change concerns no one card, and
    // the first card of the view is to be shown.
    virtual int cardConcerned(bool after) const = 0;
    // Appends the command's intent: what apply needs, nothing it captured.
    virtual void writeBytes(std::string& out) const = 0;
    // The number of cards apply leaves in a catalogue of cardCount cards, or
    // nothing when the intent does not fit such a catalogue (a card index
    // beyond it, an order of another size). A journal is checked with this
    // before any of it is replayed.
    virtual std::optional<int> cardCountAfter(int cardCount) const = 0;

protected:
    explicit CatalogueCommand(CommandLabel label) : label_(label) {}

private:
    CommandLabel label_;
};

// The card at catalogueIndex takes every text of `after`.
std::unique_ptr<CatalogueCommand> storeCardCommand(int catalogueIndex, TCard after,
                                                   CommandLabel label = CommandLabel::editCard);

// The cards go to the end of cardList exactly as given (numbered already) and
// to the end of the view.
std::unique_ptr<CatalogueCommand> insertCardsCommand(std::vector<TCard> cards, CommandLabel label);

// Removes the card from both lists; undo puts the same card back in its place.
std::unique_ptr<CatalogueCommand> deleteCardCommand(int catalogueIndex);

std::unique_ptr<CatalogueCommand> setTableCommand(TableId table, CategoryTable after,
                                                  CommandLabel label);
std::unique_ptr<CatalogueCommand> setUserNameCommand(std::string after);

// Orders the view only: new view[i] = old view[permutation[i]], and only the
// first `kept` of them stay on view (a reorder by a table leaves off the cards
// whose value the table lacks). No file byte changes; a view of another size
// (a journal replayed) is left as it is.
std::unique_ptr<CatalogueCommand> reorderViewCommand(std::vector<std::int32_t> permutation,
                                                     std::optional<std::int32_t> kept = {});

// The catalogue takes the view's order and serial numbers become 1 to n. The
// view must hold every card; a view that does not leaves the catalogue's order.
std::unique_ptr<CatalogueCommand> renumberSerialsCommand(const Catalogue& catalogue);
// The same with the catalogue's new order given: new cardList[i] = old
// cardList[permutation[i]].
std::unique_ptr<CatalogueCommand> renumberSerialsCommand(std::vector<std::int32_t> permutation);

// Every card of a kind in the main table is numbered afresh.
std::unique_ptr<CatalogueCommand> reassignIDsCommand();

// 新規データ: drops every card; tables, user name, date and flag stay.
std::unique_ptr<CatalogueCommand> clearCardsCommand();

// Open: the catalogue takes the date, flag, both tables, the user name and
// the cards of what was read, and shows every card.
std::unique_ptr<CatalogueCommand> replaceCatalogueCommand(Catalogue&& read);

// The command whose bytes writeBytes gave; nullptr unless the bytes are
// exactly one well-formed command.
std::unique_ptr<CatalogueCommand> readCommand(std::string_view bytes);
