// Writes small sound files for the fuzz targets to start from: catalogues
// made by our own writer, settings files in every line-end style and
// pictures of every format.
// Usage: fuzz_seeds catalogue|settings|picture FOLDER
#include "core/ListTool.h"
#include "fuzz/PictureSeeds.h"
#include "storage/CatalogueSave.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {
using Seeds = std::vector<std::pair<std::string, std::string>>;

Seeds catalogueSeeds() {
    Catalogue empty;
    empty.fileDate = 45000;

    Catalogue full;
    full.fileDate = 45429.5;
    full.fileFlag = 3;
    full.userName = "\x8e\x52\x93\x63"; // a Shift-JIS name
    full.mainTable.setCell(0, 1, "JK");
    full.mainTable.setCell(5, 3, "\x8d\x95"); // a two-byte character
    full.expTable.setCell(2, 1, "cotton");
    for (int number = 1; number <= 2; ++number) {
        newCard(full.cardList);
        TCard& card = *full.cardList.item(number - 1);
        card.Name = "coat " + std::to_string(number);
        card.ID = "JK-00" + std::to_string(number);
        card.Memo = "line 1\r\nline 2\nline 3\r";
        card.Extra5 = "kept";
    }
    return {{"empty.vrd", catalogueBytes(empty)}, {"two-cards.vrd", catalogueBytes(full)}};
}

Seeds settingsSeeds() {
    return {
        {"lf.ini", "[Form]\nLeft=10\nTop=10\nHeight=440\nWidth=680\n"},
        {"crlf.ini", "; window\r\n[Other]\r\nkey=value\r\n\r\n[Form]\r\nTop=7\r\nLeft=-20\r\n"},
        {"cr.ini", "[Form]\rLeft=300\rTop=+40\r"},
        {"odd.ini", "  [ form ]  \n\t LEFT \t=  1234567  \n;Top=5\n[Form]\nHeight=abc"},
    };
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s catalogue|settings|picture FOLDER\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const Seeds seeds = kind == "catalogue" ? catalogueSeeds()
                        : kind == "picture" ? pictureSeeds()
                                            : settingsSeeds();
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(std::string(argv[2]) + "/" + name, std::ios::binary);
        out << bytes;
        if (!out)
            return 1;
    }
    return 0;
}
