#pragma once

#include "core/Catalogue.h"
#include "storage/FormPosition.h"
#include "tests/support/Cp932FromUtf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Helpers shared by the storage tests.

std::string fixturePath(const std::string& name);

std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, std::string_view bytes);

// File pieces spelt out independently of the writer under test.
std::string int32Bytes(std::int32_t value);
std::string textRecord(std::string_view text);
std::string textRecords(std::initializer_list<std::string_view> texts);

// A fresh folder under the system's temporary folder, or under another folder
// given, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    explicit TempFolder(const std::string& under);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Tests whose program folder is a fresh temporary folder.
class InTempProgramFolder : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempFolder folder;
};

// Every file below a folder, by its path relative to the folder, with its content.
std::map<std::string, std::string> filesUnder(const std::string& folder);

// The same files with the time stamp of a kept copy's name left out:
// "Vrdel010.kept.vrd", and ".Vrdel010.bk1.saving" for one that kept its
// temporary name.
std::map<std::string, std::string> withKeptNamesPlain(std::map<std::string, std::string> files);

// Writes each file below a folder, making the folders on its path.
void writeFilesUnder(const std::string& folder, const std::map<std::string, std::string>& files);

// Runs a check in a forked child and gives its exit status: what the check
// returns, 20 when it threw, -1 when the child died of a signal.
int inChild(const std::function<int()>& check);

// In a child: drops root's rights for those of the user nobody, for whom file
// modes count. False when that cannot be done here.
bool becomeOrdinaryUser();

// The exit status of a child that could not become an ordinary user.
inline constexpr int cannotDropRights = 77;

// A catalogue with two tables, a user name and two cards whose 23 fields all
// differ, in Shift-JIS.
void fillSampleCatalogue(Catalogue& catalogue);

// Shows a placement in a failed expectation as "left, top, height, width".
void PrintTo(const FormPlacement& placement, std::ostream* out);

// Runs the work in a child process and gives the text it answers; nothing when
// no answer came within the seconds given, or the child died first. A child
// that hangs is killed, so that the test fails instead of hanging.
std::optional<std::string> answerOfChild(const std::function<std::string()>& work,
                                         int seconds = 10);

// Compares cards field by field.
void expectSameCards(const CardList& expected, const CardList& actual);
