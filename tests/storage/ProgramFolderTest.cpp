/*
 * Tests where the program keeps its files and how that folder is made. chooseProgramFolder takes
 * the executable's folder, the install folder and a FolderLookups of three functions (environment
 * lookup, account home, writability check), so the table cases run on fake lookups from lookups()
 * without touching the disk. The on-disk tests check that a link to the install folder still
 * counts as it, and that makeFolderForOneUser creates each missing level with mode 0700 under any
 * umask and returns an errno value. Further tests run a second account against the first's folder
 * and check that narrowProgramFolder tightens a user data folder it owns but leaves a portable
 * copy's folder alone.
 */
#include "tests/storage/StorageTestSupport.h"

#include "storage/ProgramFolderChoice.h"
#include "storage/ProgramPaths.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Where the program keeps its files: beside a copy that may write there,
// else in each user's own data folder, made for that user alone.
namespace {

using Variables = std::map<std::string, std::string>;

// Builds fake lookups: variables come from the map (missing ones as nullopt, empty ones as an
// empty string), the account's home is /account, and every folder reports the given writability.
FolderLookups lookups(const Variables& variables, bool exeFolderWritable) {
    return {
        [variables](const char* name) -> std::optional<std::string> {
            const auto found = variables.find(name);
            return found == variables.end() ? std::nullopt : std::optional(found->second);
        },
        [] { return std::string("/account"); },
        [exeFolderWritable](const std::string&) { return exeFolderWritable; },
    };
}

// expected ends in a slash: the chosen folder is returned with its trailing separator.
struct ChoiceCase {
    const char* name;
    const char* exeFolder;
    bool writable;
    Variables variables;
    const char* expected;
};

// The install folder; a copy run from there never keeps its files beside itself, even if it could
// write there.
const char* const installBin = "/usr/local/bin";
const Variables home = {{"HOME", "/home/u"}};

// From the cases: a writable folder other than installBin is used as given; installBin, also
// written /usr/local/bin/ or /usr/local/sbin/../bin, sends the files to the user folder;
// XDG_DATA_HOME counts only when absolute and non-empty, with vardel/ appended; otherwise
// HOME/.local/share/vardel/ is used, and HOME only when absolute, else the account's home.
const ChoiceCase choiceCases[] = {
    {"WritableFolderBesideTheExecutable", "/opt/vardel", true, home, "/opt/vardel/"},
    {"ReadOnlyFolderGoesToTheUsersFolder", "/opt/vardel", false, home,
     "/home/u/.local/share/vardel/"},
    {"TheInstallFolderEvenWhenWritable", "/usr/local/bin/", true, home,
     "/home/u/.local/share/vardel/"},
    {"TheInstallFolderByAnotherName", "/usr/local/sbin/../bin", true, home,
     "/home/u/.local/share/vardel/"},
    {"AbsoluteXdgDataHome",
     "/usr/local/bin",
     true,
     {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/data/u"}},
     "/data/u/vardel/"},
    {"RelativeXdgDataHomeIsIgnored",
     "/usr/local/bin",
     true,
     {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "data"}},
     "/home/u/.local/share/vardel/"},
    {"EmptyXdgDataHomeIsIgnored",
     "/usr/local/bin",
     true,
     {{"HOME", "/home/u"}, {"XDG_DATA_HOME", ""}},
     "/home/u/.local/share/vardel/"},
    {"WithoutHomeTheAccountsHome", "/opt/vardel", false, {}, "/account/.local/share/vardel/"},
    {"RelativeHomeIsIgnored",
     "/opt/vardel",
     false,
     {{"HOME", "u"}},
     "/account/.local/share/vardel/"},
};

class ProgramFolderChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ProgramFolderChoice, FollowsTheExecutablesFolderAndTheEnvironment) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(chooseProgramFolder(c.exeFolder, installBin, lookups(c.variables, c.writable)),
              c.expected);
}

// The test names come from each case's name, so the names must be unique valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramFolderChoice, testing::ValuesIn(choiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the disk is real: link is a symbolic link to bin, so the folder reached through it must
// still count as the install folder.
TEST(ProgramFolderChoiceOnDisk, TheInstallFolderReachedThroughALinkIsStillIt) {
    const TempFolder base;
    fs::create_directory(base.file("bin"));
    fs::create_directory_symlink(base.file("bin"), base.file("link"));
    const FolderLookups system = systemLookups();
    // The real writability check must accept the linked folder, the situation the fake lookups
    // below then assume.
    ASSERT_TRUE(system.mayCreateFiles(base.file("link")));
    EXPECT_EQ(chooseProgramFolder(base.file("link"), base.file("bin"), lookups(home, true)),
              "/home/u/.local/share/vardel/");
    // With another install folder, the link is an ordinary writable folder and is returned as
    // given, not resolved, with a trailing slash.
    EXPECT_EQ(chooseProgramFolder(base.file("link"), base.file("other"), lookups(home, true)),
              base.file("link/"));
}

// A different HOME or a different XDG_DATA_HOME must give a different folder, so two users never
// share one.
TEST(ProgramFolderChoiceOnDisk, TwoUsersGetTwoFolders) {
    EXPECT_NE(userProgramFolder(lookups({{"HOME", "/home/a"}}, false)),
              userProgramFolder(lookups({{"HOME", "/home/b"}}, false)));
    EXPECT_NE(userProgramFolder(lookups({{"HOME", "/home/a"}, {"XDG_DATA_HOME", "/d/a"}}, false)),
              userProgramFolder(lookups({{"HOME", "/home/a"}, {"XDG_DATA_HOME", "/d/b"}}, false)));
}

// Returns the permission bits including setuid, setgid and sticky after checking the path is a
// folder; a failed stat fails the expectations and leaves the zeroed status, giving 0.
mode_t modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    EXPECT_TRUE(S_ISDIR(status.st_mode)) << path;
    return status.st_mode & 07777;
}

// Whatever the umask, each folder made is its user's alone.
class MadeForOneUser : public testing::TestWithParam<mode_t> {};

TEST_P(MadeForOneUser, TheFolderAndItsMissingParents) {
    const TempFolder base;
    // The umask is set only around the call and restored before the assertion can return early.
    const mode_t before = ::umask(GetParam());
    const int error = makeFolderForOneUser(base.file("a/b/vardel/"));
    ::umask(before);
    ASSERT_EQ(error, 0);
    for (const char* made : {"a", "a/b", "a/b/vardel"})
        EXPECT_EQ(modeOf(base.file(made)), 0700u) << made;
}

// Under 0277 a mode left to the umask would be at most 0500, so finding 0700 there shows the
// folders get their mode whatever the umask is.
INSTANTIATE_TEST_SUITE_P(Umasks, MadeForOneUser, testing::Values(0022, 0077, 0277));

TEST(ProgramFolderMaking, AFolderAlreadyThereIsLeftAsItIs) {
    const TempFolder base;
    fs::create_directory(base.file("shared"));
    ::chmod(base.file("shared").c_str(), 0755);
    // An existing parent keeps its 0755, and a second call on a folder already made still returns
    // 0.
    EXPECT_EQ(makeFolderForOneUser(base.file("shared/vardel")), 0);
    EXPECT_EQ(modeOf(base.file("shared")), 0755u);
    EXPECT_EQ(makeFolderForOneUser(base.file("shared/vardel")), 0);
}

TEST(ProgramFolderMaking, AFileInTheWayOrNoFolderAtAllIsAnError) {
    const TempFolder base;
    writeFileBytes(base.file("file"), "x");
    // A regular file where the folder or one of its parents should be gives ENOTDIR; an empty path
    // gives ENOENT.
    EXPECT_EQ(makeFolderForOneUser(base.file("file")), ENOTDIR);
    EXPECT_EQ(makeFolderForOneUser(base.file("file/vardel")), ENOTDIR);
    EXPECT_EQ(makeFolderForOneUser(""), ENOENT);
}

// One installed program, two users: the first one's files are out of the
// second one's reach, and the second one's folder is another.
TEST(ProgramFolderMaking, AnotherUserCannotReachTheFirstUsersFolder) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can act as two users";
    const TempFolder base;
    ::chmod(base.path().c_str(), 0755);
    const auto folderOf = [&](const char* user) {
        return userProgramFolder(lookups({{"HOME", base.file(user)}}, false));
    };
    const std::string mine = folderOf("first");
    ASSERT_EQ(makeFolderForOneUser(mine), 0);
    writeFileBytes(mine + "Vrdel010.vrd", "catalogue");
    fs::create_directory(base.file("second"));
    // Giving the second home to uid and gid 65534 lets a process with those ids create its folder
    // inside.
    ASSERT_EQ(::chown(base.file("second").c_str(), 65534, 65534), 0);

    // Child codes: 10 the same or an unmakeable folder, 11 the first user's catalogue opened or
    // refused with another error than EACCES, 12 a file could be created in the first user's
    // folder, 13 the catalogue is visible in the second user's folder.
    const int status = inChild([&] {
        if (!becomeOrdinaryUser())
            return cannotDropRights;
        const std::string theirs = folderOf("second");
        if (theirs == mine || makeFolderForOneUser(theirs) != 0)
            return 10;
        if (::open((mine + "Vrdel010.vrd").c_str(), O_RDONLY) != -1 || errno != EACCES)
            return 11;
        if (::open((mine + "Vrdel010.ini").c_str(), O_WRONLY | O_CREAT, 0600) != -1 ||
            errno != EACCES)
            return 12;
        return ::access((theirs + "Vrdel010.vrd").c_str(), F_OK) == -1 ? 0 : 13;
    });
    if (status == cannotDropRights)
        GTEST_SKIP() << "cannot switch to an ordinary user here";
    EXPECT_EQ(status, 0);
    // Back in the parent, the first user's catalogue is unchanged and the child left no new file
    // in that folder.
    EXPECT_EQ(readFileBytes(mine + "Vrdel010.vrd"), "catalogue");
    EXPECT_FALSE(fs::exists(mine + "Vrdel010.ini"));
}

struct NarrowingCase {
    const char* name;
    bool userFolder; // else a portable copy's folder beside the program
    mode_t before;
    bool anotherOwner;
    FolderPrivacy::Outcome outcome;
    // The folder's mode expected once narrowProgramFolder has run.
    mode_t after;
};

// The installed program's folder that a plain mkdir left open to others is
// made its user's alone; a portable copy's folder is the user's own business.
TEST(ProgramFolderPrivacy, AnOpenUserFolderIsNarrowedWhenItIsOurs) {
    const NarrowingCase cases[] = {
        {"user folder open to all", true, 0755, false, FolderPrivacy::narrowed, 0700},
        {"user folder open to the group", true, 0750, false, FolderPrivacy::narrowed, 0700},
        {"user folder already private", true, 0700, false, FolderPrivacy::alreadyPrivate, 0700},
        {"portable copy's folder", false, 0755, false, FolderPrivacy::alreadyPrivate, 0755},
        {"another account's folder", true, 0755, true, FolderPrivacy::cannotNarrow, 0755},
    };
    // Each case points XDG_DATA_HOME at its own temporary base, so the value from before the test
    // is kept here and put back at the end.
    const char* const oldDataHome = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> savedDataHome =
        oldDataHome ? std::optional<std::string>(oldDataHome) : std::nullopt;
    for (const NarrowingCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.anotherOwner && ::geteuid() != 0)
            continue; // only the administrator can give a folder away
        const TempFolder base;
        ::setenv("XDG_DATA_HOME", base.path().c_str(), 1);
        // Under XDG_DATA_HOME, vardel/ is the user folder; portable/ is not, so the same 0755 is
        // left as it is there.
        const std::string folder = base.file(c.userFolder ? "vardel/" : "portable/");
        fs::create_directory(folder);
        ::chmod(folder.c_str(), c.before);
        if (c.anotherOwner) {
            ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        }
        setProgramFolder(folder);

        const FolderPrivacy privacy = narrowProgramFolder();
        // The program folder is shared state; it is reset to empty right after the call so the
        // next case or test starts unset.
        setProgramFolder("");
        EXPECT_EQ(privacy.outcome, c.outcome);
        // Only cannotNarrow carries an error number, EPERM; the other outcomes report 0.
        EXPECT_EQ(privacy.error, c.outcome == FolderPrivacy::cannotNarrow ? EPERM : 0);
        EXPECT_EQ(modeOf(folder), c.after);
    }
    if (savedDataHome)
        ::setenv("XDG_DATA_HOME", savedDataHome->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
