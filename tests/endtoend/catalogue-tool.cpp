// Writes and reads catalogue files for the end-to-end scripts, which look at
// the files the real program leaves behind.
//   catalogue-tool write FILE CARDS   a catalogue of cards named card1, card2, ...
//   catalogue-tool names FILE         each card's name on a line; status 0 only
//                                     when the whole file reads
//   catalogue-tool sample FILE CARDS [PICTURE...]
//                                     a realistic catalogue with Japanese texts,
//                                     the first cards showing the picture files
//   catalogue-tool dump FILE          the user name, every cell of both tables
//                                     and every text of every card, a line
//                                     each, the bytes outside printable ASCII
//                                     (and the backslash) as \xHH; status 0
//                                     only when the whole file reads
#include "core/CardFields.h"
#include "core/ListTool.h"
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/FileError.h"
#include "tests/support/CatalogueGenerator.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int write(const std::string& path, int cards) {
    Catalogue catalogue;
    catalogue.mainTable.setRowCount(20);
    for (int i = 0; i < cards; ++i) {
        newCard(catalogue.cardList);
        catalogue.cardList.item(i)->Name = "card" + std::to_string(i + 1);
    }
    saveCatalogue(path, catalogue);
    return 0;
}

int sample(const std::string& path, int cards, const std::vector<std::string>& pictures) {
    Catalogue catalogue;
    fillRealisticCatalogue(catalogue, cards);
    for (int i = 0; i < cards && i < int(pictures.size()); ++i)
        catalogue.cardList.item(i)->ImageFile = pictures[std::size_t(i)];
    saveCatalogue(path, catalogue);
    return 0;
}

int names(const std::string& path) {
    Catalogue catalogue;
    const LoadResult result = loadCatalogue(path, catalogue);
    for (const auto& card : catalogue.cardList)
        std::cout << (*card).Name << '\n';
    return result.outcome == LoadOutcome::Read ? 0 : 1;
}

// Bytes a shell line can carry and a diff can show.
std::string escaped(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7f && code != '\\')
            text += byte;
        else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", code);
            text += hex;
        }
    }
    return text;
}

void dumpTable(const char* name, const CategoryTable& table) {
    std::cout << name << " size " << table.columnCount() << 'x' << table.rowCount() << '\n';
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            std::cout << name << ' ' << column << ',' << row << ' '
                      << escaped(table.cell(column, row)) << '\n';
}

// The file's date is left out: every save stamps its own.
int dump(const std::string& path) {
    Catalogue catalogue;
    const LoadResult result = loadCatalogue(path, catalogue);
    std::cout << "user " << escaped(catalogue.userName) << '\n';
    dumpTable("main", catalogue.mainTable);
    dumpTable("extended", catalogue.expTable);
    std::cout << "cards " << catalogue.cardList.count() << '\n';
    int index = 0;
    for (const auto& card : catalogue.cardList) {
        ++index;
        for (int field = 0; field < cardFieldCount; ++field)
            std::cout << "card " << index << " field " << field << ' '
                      << escaped((*card).*(cardFields[std::size_t(field)].member)) << '\n';
    }
    return result.outcome == LoadOutcome::Read ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        const std::string_view command = argc > 2 ? argv[1] : "";
        if (command == "write" && argc == 4)
            return write(argv[2], std::stoi(argv[3]));
        if (command == "names" && argc == 3)
            return names(argv[2]);
        if (command == "dump" && argc == 3)
            return dump(argv[2]);
        if (command == "sample" && argc >= 4)
            return sample(argv[2], std::stoi(argv[3]), {argv + 4, argv + argc});
    } catch (const FileError& error) {
        std::cerr << error.path() << ": " << error.detail() << '\n';
        return 1;
    }
    std::cerr << "usage: catalogue-tool write FILE CARDS | names FILE | dump FILE\n"
              << "       catalogue-tool sample FILE CARDS [PICTURE...]\n";
    return 2;
}
