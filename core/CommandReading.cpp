// Commands read back from the bytes writeBytes gave them.
#include "core/CatalogueCommand.h"
#include "core/CommandBytes.h"

#include <utility>

namespace {

using Command = std::unique_ptr<CatalogueCommand>;

// Labels run from 1 to lastCommandLabel; 0 and any higher byte are refused.
bool isLabel(std::uint8_t byte) {
    return byte >= 1 && byte <= lastCommandLabel;
}

Command readStore(CommandBytesReader& in, CommandLabel label) {
    const auto index = in.int32();
    // Both reads run before the check; once the first fails the second fails too, so one combined
    // check is enough.
    auto card = in.card();
    if (!index || !card)
        return nullptr;
    return storeCardCommand(*index, std::move(*card), label);
}

Command readInsert(CommandBytesReader& in, CommandLabel label) {
    // count is bounded by the bytes left, so a huge number fails at the first card the bytes can't
    // hold.
    const auto count = in.count();
    if (!count)
        return nullptr;
    std::vector<TCard> cards;
    for (int i = 0; i < *count; ++i) {
        auto card = in.card();
        if (!card)
            return nullptr;
        cards.push_back(std::move(*card));
    }
    return insertCardsCommand(std::move(cards), label);
}

Command readDelete(CommandBytesReader& in) {
    const auto index = in.int32();
    return index ? deleteCardCommand(*index) : nullptr;
}

Command readTable(CommandBytesReader& in, CommandLabel label) {
    const auto table = in.byte();
    auto after = in.table();
    // The table byte is accepted only up to TableId::extended's value; the table is read before
    // the check but is dropped when the byte is out of range.
    if (!table || *table > static_cast<std::uint8_t>(TableId::extended) || !after)
        return nullptr;
    return setTableCommand(static_cast<TableId>(*table), std::move(*after), label);
}

Command readUserName(CommandBytesReader& in) {
    auto name = in.text();
    return name ? setUserNameCommand(std::move(*name)) : nullptr;
}

Command readReorder(CommandBytesReader& in) {
    auto permutation = in.permutation();
    const auto kept = in.int32();
    // kept may equal the permutation's size but may not go above it or below 0.
    if (!permutation || !kept || *kept < 0 || static_cast<std::size_t>(*kept) > permutation->size())
        return nullptr;
    return reorderViewCommand(std::move(*permutation), *kept);
}

Command readRenumber(CommandBytesReader& in) {
    auto permutation = in.permutation();
    return permutation ? renumberSerialsCommand(std::move(*permutation)) : nullptr;
}

Command readReplace(CommandBytesReader& in) {
    Catalogue read;
    // Fields are read in the order they were written; a failure in any makes the later reads fail
    // too.
    const auto date = in.number();
    const auto flag = in.byte();
    auto mainTable = in.table();
    auto expTable = in.table();
    auto userName = in.text();
    const auto count = in.count();
    if (!date || !flag || !mainTable || !expTable || !userName || !count)
        return nullptr;
    read.fileDate = *date;
    read.fileFlag = *flag;
    read.mainTable = std::move(*mainTable);
    read.expTable = std::move(*expTable);
    read.userName = std::move(*userName);
    std::vector<CardRef> cards;
    for (int i = 0; i < *count; ++i) {
        auto card = in.card();
        if (!card)
            return nullptr;
        cards.push_back(std::make_shared<TCard>(std::move(*card)));
    }
    read.cardList.assign(std::move(cards));
    return replaceCatalogueCommand(std::move(read));
}

// reassignIDs and clearCards carry no body; readCommand refuses any bytes left after their head.
Command readBody(CommandBytesReader& in, CommandKind kind, CommandLabel label) {
    switch (kind) {
    case CommandKind::storeCard:
        return readStore(in, label);
    case CommandKind::insertCards:
        return readInsert(in, label);
    case CommandKind::deleteCard:
        return readDelete(in);
    case CommandKind::setTable:
        return readTable(in, label);
    case CommandKind::setUserName:
        return readUserName(in);
    case CommandKind::reorderView:
        return readReorder(in);
    case CommandKind::renumberSerials:
        return readRenumber(in);
    case CommandKind::reassignIDs:
        return reassignIDsCommand();
    case CommandKind::clearCards:
        return clearCardsCommand();
    case CommandKind::replaceCatalogue:
        return readReplace(in);
    }
    // Reached only for a kind outside the enumerators, which readCommand refuses before calling
    // here.
    return nullptr;
}

} // namespace

std::unique_ptr<CatalogueCommand> readCommand(std::string_view bytes) {
    CommandBytesReader in(bytes);
    const auto kind = in.byte();
    const auto label = in.byte();
    // The kind byte must name one of the enumerators, 1 to replaceCatalogue.
    if (!kind || !label || *kind < 1 ||
        *kind > static_cast<std::uint8_t>(CommandKind::replaceCatalogue) || !isLabel(*label))
        return nullptr;
    Command command =
        readBody(in, static_cast<CommandKind>(*kind), static_cast<CommandLabel>(*label));
    // Also refused when bytes remain after the body, or when the rebuilt command's label differs
    // from the head's, as can happen for kinds built without the read label.
    if (!command || !in.atEnd() || command->label() != static_cast<CommandLabel>(*label))
        return nullptr;
    return command;
}
