#include "tests/ui/WindowFixture.h"

#include "core/ListTool.h"
#include "storage/CatalogueSave.h"
#include "storage/DamagedAside.h"
#include "storage/FormPosition.h"
#include "storage/ProgramPaths.h"
#include "ui/exchange/CsvFiles.h"
#include "ui/exports/InventoryPdf.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

// Every file the program writes is readable and writable by its owner alone
// when it is new, whatever the umask; a file that was there keeps the mode
// its owner gave it.
namespace {

using OwnerOnlyFiles = WindowFixture;

struct Writer {
    const char* name;
    const char* file; // in the program folder
    std::function<void(const std::string& path)> write;
};

mode_t modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST_F(OwnerOnlyFiles, NewFilesAreTheOwnersAloneAndOldOnesKeepTheirMode) {
    CardList cards;
    newCard(cards);
    const Writer writers[] = {
        {"data file", "clothes.vrd",
         [](const std::string& path) { saveCatalogue(path, Catalogue()); }},
        {"settings", "Vrdel010.ini",
         [](const std::string& path) {
             saveFormPosition(path, {10, 10, 480, 680});
         }},
        {"CSV export", "cards.csv",
         [&](const std::string& path) {
             EXPECT_FALSE(saveCardsAsCsv(QString::fromStdString(path), cards, CsvEncoding::utf8));
         }},
        {"PDF inventory", "cards.pdf",
         [&](const std::string& path) {
             EXPECT_EQ(writeInventoryPdf(QString::fromStdString(path), cards,
                                         {QDate(2026, 3, 7), QStringLiteral("山田")}),
                       QString());
         }},
    };
    const mode_t oldMask = ::umask(0);
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const std::string path = folder() + writer.file;
        writer.write(path);
        EXPECT_EQ(modeOf(path), 0600u) << "a new file";
        ::chmod(path.c_str(), 0640);
        writer.write(path);
        EXPECT_EQ(modeOf(path), 0640u) << "a file that was there";
    }
    // A damaged copy is the program's own new file, whatever the original allowed.
    std::ofstream(dataFilePath()) << "damaged";
    ::chmod(dataFilePath().c_str(), 0644);
    const auto copyAnyway = [](std::uintmax_t, std::uintmax_t) { return true; };
    EXPECT_EQ(modeOf(keepDamagedAside(dataFilePath(), copyAnyway)), 0600u);
    ::umask(oldMask);
}

} // namespace
