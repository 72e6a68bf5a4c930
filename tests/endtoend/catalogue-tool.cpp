// Writes and reads catalogue files for the end-to-end scripts, which look at
// the files the real program leaves behind.
//   catalogue-tool write FILE CARDS   a catalogue of cards named card1, card2, ...
//   catalogue-tool names FILE         each card's name on a line; status 0 only
//                                     when the whole file reads
//   catalogue-tool sample FILE CARDS PICTURE...
//                                     a realistic catalogue with Japanese texts,
//                                     the first cards showing the picture files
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

} // namespace

int main(int argc, char* argv[]) {
    try {
        const std::string_view command = argc > 2 ? argv[1] : "";
        if (command == "write" && argc == 4)
            return write(argv[2], std::stoi(argv[3]));
        if (command == "names" && argc == 3)
            return names(argv[2]);
        if (command == "sample" && argc >= 5)
            return sample(argv[2], std::stoi(argv[3]), {argv + 4, argv + argc});
    } catch (const FileError& error) {
        std::cerr << error.path() << ": " << error.detail() << '\n';
        return 1;
    }
    std::cerr
        << "usage: catalogue-tool write FILE CARDS | names FILE | sample FILE CARDS PICTURE...\n";
    return 2;
}
