// The commands of the settings page: a category table, the user name.
#include "core/CommandSupport.h"

#include <utility>

namespace {

// The bytes a table keeps: one std::string object per cell, rowCount × columnCount of them, plus
// each cell's text length. A 3-row, 2-column table whose cells hold 5 bytes each counts 6 string
// objects and 30 bytes.
std::size_t tableBytes(const CategoryTable& table) {
    std::size_t bytes =
        static_cast<std::size_t>(table.rowCount()) * table.columnCount() * sizeof(std::string);
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            bytes += table.cell(column, row).size();
    return bytes;
}

// Replaces one of the catalogue's two category tables whole, and keeps the table it replaced so
// undo can put it back.
class SetTable : public CatalogueCommand {
public:
    SetTable(TableId table, CategoryTable after, CommandLabel label)
        : CatalogueCommand(label), table_(table), after_(std::move(after)) {}

    void apply(Catalogue& catalogue) override {
        CategoryTable& table = tableOf(catalogue);
        // The old table is moved out first, and after_ is copied rather than moved so that a redo
        // can apply it again.
        before_ = std::move(table);
        table = after_;
    }
    void undo(Catalogue& catalogue) override {
        tableOf(catalogue) = std::move(before_);
        // Emptied so that heldBytes counts the old table only while the command is applied.
        before_ = CategoryTable{};
    }
    std::size_t heldBytes() const override {
        return sizeof(*this) + tableBytes(after_) + tableBytes(before_);
    }
    int cardConcerned(bool) const override { return -1; }
    // Writes the head, the table's id as one byte and the new table; the replaced table is not
    // written.
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::setTable, label());
        appendByte(out, static_cast<std::uint8_t>(table_));
        appendTable(out, after_);
    }
    // Changing a table adds and removes no cards.
    std::optional<int> cardCountAfter(int cardCount) const override { return cardCount; }

private:
    CategoryTable& tableOf(Catalogue& catalogue) const {
        // Any id other than main selects expTable.
        return table_ == TableId::main ? catalogue.mainTable : catalogue.expTable;
    }

    TableId table_;
    CategoryTable after_;
    CategoryTable before_;
};

// Sets the catalogue's user name, keeping the old one for undo in the same way as SetTable.
class SetUserName : public CatalogueCommand {
public:
    explicit SetUserName(std::string after)
        : CatalogueCommand(CommandLabel::userName), after_(std::move(after)) {}

    void apply(Catalogue& catalogue) override {
        // The catalogue takes a copy of after_, and the name it had moves into before_.
        before_ = std::exchange(catalogue.userName, after_);
    }
    // The exchange leaves before_ empty, so heldBytes counts the old name only while applied.
    void undo(Catalogue& catalogue) override { catalogue.userName = std::exchange(before_, {}); }
    std::size_t heldBytes() const override {
        // Capacity counts each string's allocated buffer rather than its length.
        return sizeof(*this) + after_.capacity() + before_.capacity();
    }
    int cardConcerned(bool) const override { return -1; }
    void writeBytes(std::string& out) const override {
        appendCommandHead(out, CommandKind::setUserName, label());
        appendText(out, after_);
    }
    std::optional<int> cardCountAfter(int cardCount) const override { return cardCount; }

private:
    std::string after_;
    std::string before_;
};

} // namespace

// Each factory returns a new command, owned by the caller and not yet applied.
std::unique_ptr<CatalogueCommand> setTableCommand(TableId table, CategoryTable after,
                                                  CommandLabel label) {
    return std::make_unique<SetTable>(table, std::move(after), label);
}

std::unique_ptr<CatalogueCommand> setUserNameCommand(std::string after) {
    return std::make_unique<SetUserName>(std::move(after));
}
