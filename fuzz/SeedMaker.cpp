// Writes small sound files for the fuzz targets to start from: catalogues
// made by our own writer, settings files in every line-end style, pictures
// of every format and journals, whole and cut short.
// Usage: fuzz_seeds catalogue|settings|picture|journal FOLDER
#include "core/CatalogueCommand.h"
#include "core/ListTool.h"
#include "fuzz/PictureSeeds.h"
#include "storage/CatalogueSave.h"
#include "storage/Journal.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {
using Seeds = std::vector<std::pair<std::string, std::string>>;

// Builds an empty catalogue with only its date set, and a full one with header fields, cells in
// both tables and two cards.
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
        // Indexing by number - 1 expects the list to be empty before the loop, which puts the two
        // cards at 0 and 1.
        TCard& card = *full.cardList.item(number - 1);
        card.Name = "coat " + std::to_string(number);
        card.ID = "JK-00" + std::to_string(number);
        // Holds every line-end style: CRLF, a lone LF and a trailing lone CR.
        card.Memo = "line 1\r\nline 2\nline 3\r";
        card.Extra5 = "kept";
    }
    return {{"empty.vrd", catalogueBytes(empty)}, {"two-cards.vrd", catalogueBytes(full)}};
}

// Covers the line ends LF, CRLF and CR. The last text has spaced section and key names in other
// letter cases, a commented-out key, a second [Form] section and a Height that is not a number.
Seeds settingsSeeds() {
    return {
        {"lf.ini", "[Form]\nLeft=10\nTop=10\nHeight=440\nWidth=680\n"},
        {"crlf.ini", "; window\r\n[Other]\r\nkey=value\r\n\r\n[Form]\r\nTop=7\r\nLeft=-20\r\n"},
        {"cr.ini", "[Form]\rLeft=300\rTop=+40\r"},
        {"odd.ini", "  [ form ]  \n\t LEFT \t=  1234567  \n;Top=5\n[Form]\nHeight=abc"},
    };
}

Seeds journalSeeds() {
    const std::string empty = journalHeaderBytes(journalHeaderOf(""));
    // Uses the header of a different data file from the empty journal's, so the two seeds start
    // with different headers.
    std::string entries = journalHeaderBytes(journalHeaderOf("a saved catalogue"));
    const JournalEntry samples[] = {
        {JournalEntryType::origin, "the catalogue as read"},
        {JournalEntryType::perform, std::string("a command\0with a zero", 21)},
        {JournalEntryType::undo, ""},
        {JournalEntryType::redo, "\x83\x94\x83\x40"},
    };
    for (const JournalEntry& entry : samples)
        entries += journalRecordBytes(entry);
    // Commands of every kind that fit the catalogue the replay starts from,
    // taken back and done again.
    std::string commands = journalHeaderBytes(journalHeaderOf(""));
    TCard renamed;
    renamed.Name = "renamed";
    renamed.Kind = "A";
    CategoryTable table;
    table.setCell(0, 1, "B");
    Catalogue read;
    read.userName = "someone";
    read.addNewCard();
    const std::unique_ptr<CatalogueCommand> performed[] = {
        storeCardCommand(0, renamed),
        insertCardsCommand({TCard{}, renamed}, CommandLabel::newCard),
        deleteCardCommand(1),
        setTableCommand(TableId::main, table, CommandLabel::editTable),
        setUserNameCommand("user"),
        reorderViewCommand({3, 2, 1, 0}, 3),
        renumberSerialsCommand({3, 2, 1, 0}),
        reassignIDsCommand(),
        clearCardsCommand(),
        replaceCatalogueCommand(std::move(read)),
    };
    for (const auto& command : performed) {
        std::string bytes;
        // Each command is written by writeBytes and framed as a perform record.
        command->writeBytes(bytes);
        commands += journalRecordBytes({JournalEntryType::perform, std::move(bytes)});
    }
    // After the ten performs, this takes back the last two, does the ninth again and then takes it
    // back once more.
    for (JournalEntryType step : {JournalEntryType::undo, JournalEntryType::undo,
                                  JournalEntryType::redo, JournalEntryType::undo})
        commands += journalRecordBytes({step, ""});
    // torn cuts the last three bytes off the final record; zeros-after follows a whole journal
    // with 40 zero bytes.
    return {
        {"empty.journal", empty},
        {"entries.journal", entries},
        {"commands.journal", commands},
        {"torn.journal", entries.substr(0, entries.size() - 3)},
        {"zeros-after.journal", entries + std::string(40, '\0')},
    };
}
} // namespace

int main(int argc, char** argv) {
    // Exits with 2 on a wrong argument count and with 1 when a file cannot be written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s catalogue|settings|picture|journal FOLDER\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    // Any kind not named here, including a misspelt one, gives the settings seeds.
    const Seeds seeds = kind == "catalogue" ? catalogueSeeds()
                        : kind == "picture" ? pictureSeeds()
                        : kind == "journal" ? journalSeeds()
                                            : settingsSeeds();
    for (const auto& [name, bytes] : seeds) {
        // An existing file of that name is overwritten. The folder must already exist, or writing
        // fails and main stops with 1, keeping the files already written.
        std::ofstream out(std::string(argv[2]) + "/" + name, std::ios::binary);
        out << bytes;
        if (!out)
            return 1;
    }
    return 0;
}
