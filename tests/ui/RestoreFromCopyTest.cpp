/*
 * Writes copies into the program folder with chosen card counts, file times and saved dates, then
 * opens the window and checks which copy start-up offers. The box must name the data file and the
 * copy. The data file becomes a byte-for-byte copy of the offered file, and the catalogue opens on
 * the input page with that copy's cards. With no answer queued the offer is taken; RestoreDeclined
 * answers No instead.
 */
#include "tests/ui/WindowFixture.h"

#include "core/ListTool.h"
#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"

#include <QTabWidget>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Start-up with no data file but a complete copy of one beside it (a backup,
// or the temporary file of a save that finished but was never renamed)
// offers the newest complete copy back instead of starting empty.
namespace {

struct Copy {
    const char* name; // in the program folder
    int cards;        // 0: a damaged copy
    int ageSeconds;
    double savedOn = 0; // the save date the file holds, a day number
};

struct RestoreCase {
    const char* name;
    std::vector<Copy> copies;
    const char* offered; // nullptr: no question
};

class RestoreFromCopy : public WindowFixture, public testing::WithParamInterface<RestoreCase> {
protected:
    // Writes a catalogue of that many cards, or one cut short.
    void writeCopy(const Copy& copy) {
        Catalogue catalogue;
        catalogue.fileDate = copy.savedOn;
        // A damaged copy still gets one card, so there are bytes to cut.
        for (int i = 0; i < std::max(copy.cards, 1); ++i)
            newCard(catalogue.cardList);
        std::string bytes = catalogueBytes(catalogue);
        if (copy.cards == 0)
            bytes.resize(bytes.size() - 3);
        const std::string path = folder() + copy.name;
        std::ofstream(path, std::ios::binary) << bytes;
        // The file time is set ageSeconds into the past, so the copy with the smallest age is the
        // newest file.
        fs::last_write_time(path, fs::file_time_type::clock::now() -
                                      std::chrono::seconds(copy.ageSeconds));
    }
};

TEST_P(RestoreFromCopy, TheNewestCompleteCopyIsOfferedAndRestored) {
    const RestoreCase& restore = GetParam();
    for (const Copy& copy : restore.copies)
        writeCopy(copy);
    TForm1& form = open();
    const auto messages = takeMessages();
    if (restore.offered == nullptr) {
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(fs::exists(dataFilePath()));
        EXPECT_TRUE(form.catalogue().cardList.empty());
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::confirmation);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(dataFilePath())));
    EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(restore.offered)));
    EXPECT_EQ(fileBytes(dataFilePath()), fileBytes(folder() + restore.offered));
    // The offered name must be among the copies; its card count tells the restored catalogue apart
    // from the others.
    const auto offered = std::find_if(restore.copies.begin(), restore.copies.end(), [&](auto& c) {
        return std::string(c.name) == restore.offered;
    });
    EXPECT_EQ(form.catalogue().cardList.count(), offered->cards);
    EXPECT_EQ(control<QTabWidget>(form, "pgMain")->currentWidget(),
              control<QWidget>(form, "TabInput"));
}

// These names follow the shapes start-up looks for: a hidden temporary save of the data file, a
// kept copy, and a hidden temporary save of a first backup.
const char* const savingFile = ".Vrdel010.vrd.saving-4242-17-0";
const char* const keptFile = "Vrdel010.kept-20261216-101500.vrd";
const char* const keptUnderTemporaryName = ".Vrdel010.bk1.saving-4242-18-0";

// Among ages of 300, 30 and 600 seconds, bk2 at 30 seconds wins. A newer but damaged temporary
// save loses to bk1. When the saved dates differ, the latest, 46000, wins over a newer file time.
// With equal saved dates the newer file time decides. A kept copy competes like a backup.
const RestoreCase restoreCases[] = {
    {"AFirstBackup", {{"Vrdel010.bk1", 2, 60}}, "Vrdel010.bk1"},
    {"TheNewestBackup",
     {{"Vrdel010.bk1", 1, 300}, {"Vrdel010.bk2", 2, 30}, {"Vrdel010.bk3", 3, 600}},
     "Vrdel010.bk2"},
    {"ASaveNeverRenamed", {{"Vrdel010.bk1", 1, 300}, {savingFile, 3, 5}}, savingFile},
    {"NotADamagedCopy", {{"Vrdel010.bk1", 2, 300}, {savingFile, 0, 5}}, "Vrdel010.bk1"},
    {"NothingWhenNoCopyIsComplete", {{"Vrdel010.bk1", 0, 300}, {savingFile, 0, 5}}, nullptr},
    {"NothingWithoutACopy", {}, nullptr},
    // A folder copied file by file, oldest last: the dates saved in the files
    // tell what the file times no longer do.
    {"TheLatestSaveDateBeforeTheFileTime",
     {{"Vrdel010.bk1", 1, 300, 46000},
      {"Vrdel010.bk2", 2, 200, 45999},
      {"Vrdel010.bk3", 3, 100, 45998}},
     "Vrdel010.bk1"},
    {"AFolderCopiedAtOnceOffersBackup1",
     {{"Vrdel010.bk3", 3, 60, 45998},
      {"Vrdel010.bk2", 2, 60, 45999},
      {"Vrdel010.bk1", 1, 60, 46000}},
     "Vrdel010.bk1"},
    {"WithinOneDayTheFileTime",
     {{"Vrdel010.bk1", 1, 300, 46000}, {"Vrdel010.bk2", 2, 30, 46000}},
     "Vrdel010.bk2"},
    {"AKeptCopy", {{"Vrdel010.bk1", 1, 60, 45999}, {keptFile, 2, 300, 46000}}, keptFile},
    {"AKeptCopyUnderItsTemporaryName",
     {{"Vrdel010.bk1", 1, 300}, {keptUnderTemporaryName, 2, 5}},
     keptUnderTemporaryName},
};
// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(FromCopies, RestoreFromCopy, testing::ValuesIn(restoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

using RestoreDeclined = RestoreFromCopy;

TEST_F(RestoreDeclined, StartsEmptyAndLeavesTheCopies) {
    writeCopy({"Vrdel010.bk1", 2, 60});
    // The backup's bytes are kept to show that declining leaves it as it was.
    const std::string backup = fileBytes(programFile(".bk1"));
    answerNext({mrNo});
    TForm1& form = open();
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_TRUE(form.catalogue().cardList.empty());
    EXPECT_FALSE(fs::exists(dataFilePath()));
    EXPECT_EQ(fileBytes(programFile(".bk1")), backup);
}

TEST_F(RestoreDeclined, NoOfferWhileTheDataFileExists) {
    writeCopy({"Vrdel010.bk1", 2, 60});
    // With the data file present, its three cards open and no backup is offered.
    writeDefaultFile(threeCards());
    TForm1& form = open();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(form.catalogue().cardList.count(), 3);
}

} // namespace
