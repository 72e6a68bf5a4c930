/*
 * Shared tools for the storage tests. They read and write whole files as bytes and spell out file
 * records independently of the writer. They give each fixture a temporary program folder that is
 * removed afterwards, and take a snapshot of a folder tree as a name-to-content map for
 * whole-folder comparisons. They run work in forked children, either for an exit status or for a
 * text answer under a deadline.
 */
#include "tests/storage/StorageTestSupport.h"

#include "core/ListTool.h"
#include "storage/ProgramPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

std::string fixturePath(const std::string& name) {
    return std::string(VARDEL_FIXTURES_DIR) + "/" + name;
}

// Binary mode keeps the bytes exactly, NULs and CR LF included. Reading runs to end of file.
std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFileBytes(const std::string& path, std::string_view bytes) {
    // One check after the write catches both a failed open and a failed write, because a stream
    // that failed to open writes nothing and stays failed.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// Little-endian, low byte first: 0x01020304 gives 04 03 02 01. The cast to unsigned gives
// two's-complement bits, so -1 gives four 0xff bytes.
std::string int32Bytes(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(bits & 0xff), static_cast<char>(bits >> 8 & 0xff),
            static_cast<char>(bits >> 16 & 0xff), static_cast<char>(bits >> 24 & 0xff)};
}

// The length counts the closing NUL: "JK" gives 03 00 00 00 'J' 'K' 00.
std::string textRecord(std::string_view text) {
    return int32Bytes(static_cast<std::int32_t>(text.size() + 1)) + std::string(text) +
           std::string(1, '\0');
}

std::string textRecords(std::initializer_list<std::string_view> texts) {
    std::string bytes;
    for (std::string_view text : texts)
        bytes += textRecord(text);
    return bytes;
}

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

// `mkdtemp` replaces the XXXXXX in the buffer itself, so the writable string holds the made name
// afterwards.
TempFolder::TempFolder(const std::string& under) {
    std::string pattern = (std::filesystem::path(under) / "vardel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// Owner rights are given back to the top folder first, so that a test which took them away does
// not stop removal. Errors are ignored so the destructor never throws.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void InTempProgramFolder::SetUp() {
    setProgramFolder(folder.path());
}

void InTempProgramFolder::TearDown() {
    setProgramFolder("");
}

std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    // `is_regular_file` follows links, so a link to a file is listed under the link's own name
    // with its target's content. The error-code form skips broken or circular links instead of
    // throwing. Folders themselves are not listed.
    std::error_code notAFile; // a symbolic link in a circle, for one
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (std::filesystem::is_regular_file(entry.path(), notAFile))
            files[entry.path().lexically_relative(folder).string()] =
                readFileBytes(entry.path().string());
    return files;
}

// Names are rewritten in map order, so two kept copies with different time stamps collapse into
// one entry, and the later name wins.
std::map<std::string, std::string> withKeptNamesPlain(std::map<std::string, std::string> files) {
    std::map<std::string, std::string> plain;
    for (auto& [name, content] : files) {
        std::string shown = name;
        if (name.starts_with("Vrdel010.kept-") && name.ends_with(".vrd"))
            shown = "Vrdel010.kept.vrd";
        else if (name.starts_with(".Vrdel010.bk1.saving-"))
            shown = ".Vrdel010.bk1.saving";
        plain[shown] = std::move(content);
    }
    return plain;
}

void writeFilesUnder(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, content] : files) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::filesystem::create_directories(path.parent_path());
        writeFileBytes(path.string(), content);
    }
}

int inChild(const std::function<int()>& check) {
    const pid_t child = fork();
    // `status` starts at 20 and stays there when the check throws. `_exit` skips exit handlers and
    // static destructors, so the child does not run the test framework's shutdown or flush copies
    // of the parent's buffers. Only the low 8 bits of the status reach the parent.
    if (child == 0) {
        int status = 20;
        try {
            status = check();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool becomeOrdinaryUser() {
    const gid_t nobody = 65534;
    // The order matters: `setgroups` needs root, and the group must change before the user, since
    // an ordinary user can no longer change its group. Any failing step gives false.
    return setgroups(0, nullptr) == 0 && setresgid(nobody, nobody, nobody) == 0 &&
           setresuid(nobody, nobody, nobody) == 0;
}

void fillSampleCatalogue(Catalogue& catalogue) {
    catalogue.fileDate = 45429.75;
    catalogue.fileFlag = 7;
    catalogue.userName = cp932FromUtf8("山田花子");
    catalogue.mainTable.setCell(0, 1, cp932FromUtf8("ジャケット"));
    catalogue.mainTable.setCell(1, 1, "JK");
    catalogue.mainTable.setCell(5, 3, cp932FromUtf8("黒"));
    catalogue.expTable.setCell(2, 1, cp932FromUtf8("綿"));
    // Every field of both cards is filled through the member pointers in `cardFieldsByIndex`. Each
    // gets "項目<field>-<card number>", so no two values match. The memo is then overwritten with
    // three CR LF lines.
    for (int number = 1; number <= 2; ++number) {
        newCard(catalogue.cardList);
        TCard& card = *catalogue.cardList.item(number - 1);
        for (std::size_t field = 0; field < cardFieldsByIndex.size(); ++field)
            card.*cardFieldsByIndex[field] =
                cp932FromUtf8("項目") + std::to_string(field) + "-" + std::to_string(number);
        card.Memo = cp932FromUtf8("一行目\r\n二行目\r\n三行目");
    }
}

void expectSameCards(const CardList& expected, const CardList& actual) {
    // `ASSERT` stops the test on a count mismatch, before the loop could index past the shorter
    // list.
    ASSERT_EQ(expected.count(), actual.count());
    for (int i = 0; i < expected.count(); ++i)
        for (std::size_t field = 0; field < cardFieldsByIndex.size(); ++field)
            EXPECT_EQ((*expected.item(i)).*cardFieldsByIndex[field],
                      (*actual.item(i)).*cardFieldsByIndex[field])
                << "card " << i << ", field " << field;
}

std::optional<std::string> answerOfChild(const std::function<std::string()>& work, int seconds) {
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // A length first, so that a child that dies half-way gives no answer.
        const std::string answer = work();
        // The whole message goes in one write, for example "3\nabc" for "abc". The parent accepts
        // it only when the bytes after the newline match the stated length.
        const std::string message = std::to_string(answer.size()) + "\n" + answer;
        [[maybe_unused]] const auto written = ::write(channel[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string message;
    pollfd ready{channel[0], POLLIN, 0};
    char piece[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is measured afresh each round, so all the waits together stay within the
        // deadline. A poll timeout or error, or a read of 0 once the child's end closes, ends the
        // reading.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) != 1)
            break;
        const ssize_t count = ::read(channel[0], piece, sizeof piece);
        if (count <= 0)
            break;
        message.append(piece, static_cast<std::size_t>(count));
    }
    ::close(channel[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::size_t newline = message.find('\n');
    if (newline == std::string::npos ||
        message.size() - newline - 1 != std::stoul(message.substr(0, newline)))
        return std::nullopt;
    return message.substr(newline + 1);
}

void PrintTo(const FormPlacement& placement, std::ostream* out) {
    *out << placement.left << ", " << placement.top << ", " << placement.height << ", "
         << placement.width;
}
