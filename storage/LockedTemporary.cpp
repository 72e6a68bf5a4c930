#include "storage/LockedTemporary.h"

#include "storage/FileMove.h"
#include "storage/ProgramPaths.h"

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
#include <utility>

namespace {
constexpr std::string_view savingMark = ".saving-";
constexpr int attempts = 100;

std::string temporaryName(const std::string& beside, int attempt) {
    const std::filesystem::path target(beside);
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string name = temporaryPrefix(beside) + std::to_string(::getpid()) + "-" +
                             std::to_string(ticks) + "-" + std::to_string(attempt);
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

void removeUnheldIn(const std::string& folder,
                    const std::function<bool(std::string_view)>& isTemporary) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing))
        if (isTemporary(entry->d_name))
            // Dropping the claimed file removes it.
            LockedTemporary::claimLeftover(folder + "/" + entry->d_name);
    ::closedir(listing);
}
} // namespace

std::optional<LockedTemporary> LockedTemporary::create(const std::string& beside) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string path = temporaryName(beside, attempt);
        // No other account may open the file in the time before the save
        // gives it its final permissions.
        UniqueFd file(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!file.valid() && errno != EEXIST)
            return std::nullopt;
        if (file.valid() && lock(file.get(), LOCK_EX) && stillNamed(file.get(), path))
            return LockedTemporary(std::move(path), std::move(file));
    }
    errno = EEXIST;
    return std::nullopt;
}

std::optional<LockedTemporary> LockedTemporary::claimLeftover(const std::string& path) {
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (!lock(file.get(), LOCK_EX | LOCK_NB) || !stillNamed(file.get(), path))
        return std::nullopt;
    return LockedTemporary(path, std::move(file));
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
    // A copy whose mode cannot be widened to the original's stays readable
    // by its owner alone, which is never less safe.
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

bool LockedTemporary::setMode(mode_t mode) {
    if (file_.valid())
        return ::fchmod(file_.get(), mode & 07777) == 0;
    return ::chmod(path_.c_str(), mode & 07777) == 0;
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

std::string LockedTemporary::leaveInPlace() {
    return std::exchange(path_, std::string());
}

std::string temporaryPrefix(const std::string& name) {
    return "." + std::filesystem::path(name).filename().string() + std::string(savingMark);
}

void removeLeftoverTemporaries(const std::string& target) {
    const std::filesystem::path path(target);
    // The content of saved files on its way to becoming backup 1 may be the
    // only copy there is: that one is the backups' to judge, even when the
    // file saved is named as backup 1.
    const std::string previousPrefix = temporaryPrefix(programFile(".bk1"));
    const std::string ownPrefix = temporaryPrefix(target);
    removeUnheldIn(path.parent_path().empty() ? "." : path.parent_path().string(),
                   [&](std::string_view name) {
                       return name.starts_with(ownPrefix) && !name.starts_with(previousPrefix);
                   });
    // The program folder also keeps copies of damaged files on their way aside.
    const std::string programPrefix =
        "." + std::filesystem::path(programFile("")).filename().string() + ".";
    removeUnheldIn(programFolder(), [&](std::string_view name) {
        return name.starts_with(programPrefix) && name.find(savingMark) != std::string_view::npos &&
               !name.starts_with(previousPrefix);
    });
}
