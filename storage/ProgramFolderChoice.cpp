/*
 * Decides where the program keeps its files and prepares that folder. chooseProgramFolder compares
 * the executable's folder with the install folder and asks the injected lookups whether files may
 * be created there; failing that, userProgramFolder derives a per-user folder from the environment
 * or the account. makeFolderForOneUser creates the chosen folder level by level with mode 0700,
 * and narrowToOneUser tightens an existing folder's mode when the effective user owns it.
 */
#include "storage/ProgramFolderChoice.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// "a/b" becomes "a/b/", "a/b/" stays as it is, and an empty name becomes "/", so later joins never
// double or miss the separator.
std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

namespace {

// Two names of one folder, through links and "..", are the same folder.
bool sameFolder(const std::string& one, const std::string& other) {
    std::error_code error;
    // weakly_canonical resolves the part that exists and keeps the rest as written, so a folder
    // not made yet still compares; any error counts as two different folders.
    const fs::path first = fs::weakly_canonical(one, error);
    if (error)
        return false;
    const fs::path second = fs::weakly_canonical(other, error);
    return !error && withSeparator(first.string()) == withSeparator(second.string());
}

bool isAbsolute(const std::optional<std::string>& path) {
    // Only a set, non-empty value starting with '/' counts: a relative value such as "data" falls
    // through to the next source.
    return path && !path->empty() && path->front() == '/';
}

} // namespace

FolderLookups systemLookups() {
    return {
        [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        },
        []() -> std::string {
            const passwd* account = ::getpwuid(::geteuid());
            return account && account->pw_dir ? account->pw_dir : "";
        },
        [](const std::string& folder) {
            // AT_EACCESS judges write and search permission for the effective ids rather than the
            // real ones.
            return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
        },
    };
}

std::string chooseProgramFolder(const std::string& exeFolder, const std::string& installBinFolder,
                                const FolderLookups& lookups) {
    // An empty installBinFolder means no install folder is known, so any writable executable
    // folder is used.
    const bool installed = !installBinFolder.empty() && sameFolder(exeFolder, installBinFolder);
    if (!installed && lookups.mayCreateFiles(exeFolder))
        return withSeparator(exeFolder);
    return userProgramFolder(lookups);
}

std::string userProgramFolder(const FolderLookups& lookups) {
    std::string dataHome;
    if (const auto xdg = lookups.environment("XDG_DATA_HOME"); isAbsolute(xdg)) {
        dataHome = *xdg;
    } else {
        const auto home = lookups.environment("HOME");
        const std::string base = isAbsolute(home) ? *home : lookups.accountHome();
        // With no usable home the caller gets an empty folder rather than a relative one.
        if (base.empty())
            return {};
        dataHome = withSeparator(base) + ".local/share";
    }
    return withSeparator(dataHome) + "vardel/";
}

int makeFolderForOneUser(const std::string& folder) {
    if (folder.empty())
        return ENOENT;
    fs::path partial;
    // Iterating "/a/b/" yields "/", "a", "b" and an empty last element.
    for (const fs::path& part : fs::path(folder)) {
        if (part.empty())
            continue; // the end of a name with a trailing '/'
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            ::chmod(partial.c_str(), 0700); // whatever the umask took away
            continue;
        }
        // A level already there gives EEXIST and is passed over with its mode untouched; a file in
        // the way surfaces as ENOTDIR on the next level or from the final stat.
        if (errno != EEXIST)
            return errno;
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

FolderPrivacy narrowToOneUser(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return {FolderPrivacy::cannotNarrow, errno};
    // Any group or other bit counts as open: 0755 & 077 is 055.
    if ((status.st_mode & 077) == 0)
        return {FolderPrivacy::alreadyPrivate};
    // Only the owner may change the mode, so another account's folder is refused without trying.
    if (status.st_uid != ::geteuid())
        return {FolderPrivacy::cannotNarrow, EPERM};
    if (::chmod(folder.c_str(), 0700) != 0)
        return {FolderPrivacy::cannotNarrow, errno};
    return {FolderPrivacy::narrowed};
}
