#include "LockedTemporary.h"

#include "FileMove.h"
#include "ProgramPaths.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::string_view savingMark = ".saving-";
constexpr int attempts = 100;

std::string temporaryName(const std::string& beside, int attempt) {
    const std::filesystem::path target(beside);
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string name = "." + target.filename().string() + std::string(savingMark) +
                             std::to_string(::getpid()) + "-" + std::to_string(ticks) + "-" +
                             std::to_string(attempt);
    return (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path()) /
           name;
}

bool lock(int fd, int how) {
    while (::flock(fd, how) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// True while the name still leads to the open file: a clean-up that took the
// lock first may have removed the name.
bool stillNamed(int fd, const std::string& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Removes one left-over temporary unless a running save holds its lock.
void removeIfUnheld(const std::string& path) {
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    if (lock(file.get(), LOCK_EX | LOCK_NB) && stillNamed(file.get(), path))
        ::unlink(path.c_str());
}

void removeUnheldIn(const std::string& folder,
                    const std::function<bool(std::string_view)>& isTemporary) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing))
        if (isTemporary(entry->d_name))
            removeIfUnheld(folder + "/" + entry->d_name);
    ::closedir(listing);
}
} // namespace

std::optional<LockedTemporary> LockedTemporary::create(const std::string& beside) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string path = temporaryName(beside, attempt);
        // Mode 0666 lets the umask give a new file its usual permissions.
        UniqueFd file(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file.valid() && errno != EEXIST)
            return std::nullopt;
        if (file.valid() && lock(file.get(), LOCK_EX) && stillNamed(file.get(), path))
            return LockedTemporary(std::move(path), std::move(file));
    }
    errno = EEXIST;
    return std::nullopt;
}

std::optional<LockedTemporary> LockedTemporary::linkOf(const std::string& existing,
                                                       const std::string& beside) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string path = temporaryName(beside, attempt);
        if (::link(existing.c_str(), path.c_str()) != 0) {
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        // A file its owner may not read: no clean-up can open it to remove it.
        if (!file.valid() && errno == EACCES)
            return LockedTemporary(std::move(path), UniqueFd());
        if (!file.valid() || !lock(file.get(), LOCK_EX | LOCK_NB)) {
            ::unlink(path.c_str());
            return std::nullopt;
        }
        if (stillNamed(file.get(), path))
            return LockedTemporary(std::move(path), std::move(file));
    }
    return std::nullopt;
}

std::optional<LockedTemporary> LockedTemporary::copyOf(const std::string& existing,
                                                       const std::string& beside) {
    const UniqueFd source(::open(existing.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!source.valid() || ::fstat(source.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::optional<LockedTemporary> copy = create(beside);
    if (!copy || !copyContent(source.get(), copy->fd()) || ::fsync(copy->fd()) != 0)
        return std::nullopt;
    copy->setMode(status.st_mode | S_IRUSR | S_IWUSR);
    return copy;
}

LockedTemporary::LockedTemporary(std::string path, UniqueFd file)
    : path_(std::move(path)), file_(std::move(file)) {}

LockedTemporary::LockedTemporary(LockedTemporary&& other) noexcept
    : path_(std::move(other.path_)), file_(std::move(other.file_)) {
    other.path_.clear();
}

LockedTemporary::~LockedTemporary() {
    // The name goes while the lock is still held, so no clean-up races for it.
    if (!path_.empty())
        ::unlink(path_.c_str());
}

void LockedTemporary::setMode(mode_t mode) {
    ::chmod(path_.c_str(), mode & 07777);
}

bool LockedTemporary::replace(const std::string& name) {
    if (::rename(path_.c_str(), name.c_str()) != 0)
        return false;
    path_.clear();
    return true;
}

bool LockedTemporary::placeAsNew(const std::string& name) {
    if (!moveFileNoReplace(path_, name))
        return false;
    path_.clear();
    return true;
}

void removeLeftoverTemporaries(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string ownPrefix = "." + path.filename().string() + std::string(savingMark);
    removeUnheldIn(path.parent_path().empty() ? "." : path.parent_path().string(),
                   [&](std::string_view name) { return name.starts_with(ownPrefix); });
    // The program folder also keeps the content of saved files on its way to
    // becoming a backup, and copies of damaged files on their way aside.
    const std::string programPrefix =
        "." + std::filesystem::path(programFile("")).filename().string() + ".";
    removeUnheldIn(programFolder(), [&](std::string_view name) {
        return name.starts_with(programPrefix) && name.find(savingMark) != std::string_view::npos;
    });
}
