// The inputs on which fuzzing once found a fault, kept under fuzz/regressions,
// must pass the fuzz targets' checks for good; so must the fixtures.
#include "fuzz/ReaderChecks.h"
#include "storage/Journal.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {
// Lists every kept input for one fuzz target in its folder under VARDEL_REGRESSIONS_DIR, skipping
// the .keep file that keeps an empty folder present; a missing folder makes directory_iterator
// throw.
std::vector<std::string> keptInputs(const std::string& target) {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VARDEL_REGRESSIONS_DIR) + "/" + target))
        if (entry.path().filename() != ".keep")
            paths.push_back(entry.path().string());
    return paths;
}

TEST(ReaderRegressions, CatalogueInputsPassTheReaderChecks) {
    std::vector<std::string> paths = keptInputs("catalogue");
    paths.push_back(fixturePath("sample.vrd"));
    paths.push_back(fixturePath("empty.vrd"));
    for (const std::string& path : paths)
        EXPECT_EQ("", catalogueReaderFault(readFileBytes(path))) << path;
}

TEST(ReaderRegressions, SettingsInputsPassTheReaderChecks) {
    for (const std::string& path : keptInputs("settings"))
        EXPECT_EQ("", settingsReaderFault(readFileBytes(path))) << path;
    // Lone CR line breaks, CRLF with no final break, and a section header cut before its closing
    // bracket.
    for (const char* text : {"", "[Form]\rLeft=1\r", "[Form]\r\nTop=2", "[Other]\nx=1\n[Form"})
        EXPECT_EQ("", settingsReaderFault(text)) << text;
}

TEST(ReaderRegressions, JournalInputsPassTheReaderChecks) {
    for (const std::string& path : keptInputs("journal"))
        EXPECT_EQ("", journalReaderFault(readFileBytes(path))) << path;
    // A well-formed journal of one header and two records; then the same bytes cut inside the last
    // record, padded with zeros, missing their first byte, and no bytes at all must each also give
    // no fault.
    const std::string whole = journalHeaderBytes(journalHeaderOf("data")) +
                              journalRecordBytes({JournalEntryType::perform, "a command"}) +
                              journalRecordBytes({JournalEntryType::undo, ""});
    for (const std::string& bytes : {whole, whole.substr(0, whole.size() - 5),
                                     whole + std::string(20, '\0'), whole.substr(1), std::string()})
        EXPECT_EQ("", journalReaderFault(bytes)) << bytes.size() << " bytes";
}
} // namespace
