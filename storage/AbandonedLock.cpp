#include "storage/AbandonedLock.h"

#include "storage/FileError.h"
#include "storage/PosixFile.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// A lock holds the process number, the program's name and the host: a few
// hundred bytes. Anything larger at that name is some other file.
constexpr std::size_t largestLock = 4096;

LockNameState blocked(int systemError) {
    return {LockName::Blocked, systemError};
}

// The first line is the owner's process number, a positive decimal.
bool ownerRecorded(std::string_view content) {
    const std::size_t end = content.find('\n');
    if (end == std::string_view::npos || end == 0)
        return false;
    long long process = 0;
    const auto [rest, error] = std::from_chars(content.data(), content.data() + end, process);
    return error == std::errc() && rest == content.data() + end && process > 0;
}

// Neither a folder nor anything else but a regular file is ever a lock that
// a running copy made; one of this user is removed, an empty folder only.
LockNameState clearNonFile(const std::string& path, const struct stat& status) {
    const bool folder = S_ISDIR(status.st_mode);
    const int inTheWay = folder ? EISDIR : notRegularFile;
    if (status.st_uid != ::geteuid())
        return blocked(inTheWay);
    const int removed = folder ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
    return removed == 0 ? LockNameState{LockName::Free} : blocked(inTheWay);
}

std::string contentUpTo(int fd, std::size_t most) {
    std::string content(most, '\0');
    const long count = readSome(fd, content.data(), most);
    content.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return content;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

LockNameState clearAbandonedLock(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? LockNameState{LockName::Free} : blocked(errno);
    if (!S_ISREG(status.st_mode))
        return clearNonFile(path, status);
    if (static_cast<std::size_t>(status.st_size) > largestLock)
        return blocked(EFBIG);
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return errno == ENOENT ? LockNameState{LockName::Free} : blocked(errno);
    // A running copy keeps its lock file locked, also in the moment between
    // making it and writing its owner into it.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return {LockName::Busy};
    if (ownerRecorded(contentUpTo(file.get(), largestLock)))
        return {LockName::Recorded};
    struct stat opened {};
    struct stat named {};
    if (::fstat(file.get(), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        sameFile(opened, named) && ::unlink(path.c_str()) != 0 && errno != ENOENT)
        return blocked(errno);
    return {LockName::Free};
}

int whyNoNewFileIn(const std::string& folder) {
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return errno;
    struct statvfs space {};
    if (::statvfs(folder.c_str(), &space) == 0 && (space.f_bavail == 0 || space.f_favail == 0))
        return ENOSPC;
    return EIO;
}
