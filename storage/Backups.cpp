#include "storage/Backups.h"

#include "storage/FileError.h"
#include "storage/FileMove.h"
#include "storage/PosixFile.h"
#include "storage/ProgramPaths.h"
#include "storage/StampedName.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// The backup names that take part in a save of target, newest first.
std::vector<std::string> generationsFor(const std::string& target) {
    std::vector<std::string> names;
    for (const char* extension : backupExtensions) {
        const std::string name = programFile(extension);
        std::error_code error;
        if (!std::filesystem::equivalent(name, target, error))
            names.push_back(name);
    }
    return names;
}

// Moves one generation down; a missing one leaves its successor's name free,
// since the content there would have moved on or gone anyway.
bool shift(const std::string& from, const std::string& to) {
    if (isRegularFile(from))
        return ::rename(from.c_str(), to.c_str()) == 0;
    if (isRegularFile(to))
        ::unlink(to.c_str());
    return true;
}

// Puts previous content that did not become backup 1 where the user and the
// restore offer find it; at worst it keeps its temporary name for good.
std::string keepApart(LockedTemporary& previous) {
    std::string name = placeUnderStampedName(previous, keptKind, std::time(nullptr));
    if (name.empty())
        name = previous.leaveInPlace();
    syncFolder(programFolder());
    return name;
}

// True when one of the files named holds the same bytes as the open file.
bool heldElsewhere(int fd, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (sameContent(fd, name))
            return true;
    return false;
}

} // namespace

std::optional<LockedTemporary> keepPreviousContent(const std::string& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const std::string newest = programFile(backupExtensions.front());
    // A link to another user's file could not be removed again from a folder
    // that only lets owners delete their files.
    const uid_t user = ::geteuid();
    if (user == 0 || user == status.st_uid)
        if (auto link = LockedTemporary::linkOf(target, newest))
            return link;
    if (auto copy = LockedTemporary::copyOf(target, newest))
        return copy;
    throw FileError(ioErrorWriteFailed, newest, errno, FileAction::writing);
}

void releaseOldestGenerationFromMemory(const std::string& target) {
    const std::vector<std::string> generations = generationsFor(target);
    if (generations.empty())
        return;
    const int fd = ::open(generations.back().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

std::string rotateBackups(const std::string& target, std::optional<LockedTemporary> previous) {
    if (!previous)
        return {};
    const std::vector<std::string> generations = generationsFor(target);
    for (std::size_t older = generations.size() - 1; older > 0; --older)
        if (!shift(generations[older - 1], generations[older]))
            return keepApart(*previous);
    // A mode that cannot be widened leaves the backup readable by fewer.
    struct stat status {};
    if (::lstat(previous->path().c_str(), &status) == 0)
        previous->setMode(status.st_mode | S_IRUSR | S_IWUSR);
    if (!previous->replace(generations.front()))
        return keepApart(*previous);
    syncFolder(programFolder());
    return {};
}

std::vector<std::string> keepLeftoverPreviousContent(const std::string& target) {
    std::vector<std::string> elsewhere = generationsFor(target);
    elsewhere.push_back(target);
    const std::string prefix = temporaryPrefix(programFile(backupExtensions.front()));
    std::vector<std::string> kept;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(programFolder(), error)) {
        if (!entry.path().filename().string().starts_with(prefix))
            continue;
        std::optional<LockedTemporary> leftover = LockedTemporary::claimLeftover(entry.path());
        // Dropping a claimed leftover removes it.
        if (!leftover || heldElsewhere(leftover->fd(), elsewhere))
            continue;
        if (std::string name = placeUnderStampedName(*leftover, keptKind, std::time(nullptr));
            !name.empty())
            kept.push_back(std::move(name));
        else
            leftover->leaveInPlace();
    }
    return kept;
}
