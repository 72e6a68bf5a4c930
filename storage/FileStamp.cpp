/*
 * Keeps, for each file a path finally names, the device, inode, size and modification time it had
 * when the program last read or wrote it, and compares that with the file as it is now. remember
 * takes a fresh stamp through stampOf; changedElsewhere stamps the same key again. Entries are
 * keyed by the final target, so two paths to one file share one entry.
 */
#include "storage/FileStamp.h"

#include "storage/LinkTarget.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// When finalTarget gives no target, the path as given serves as the key.
std::string finalOrGiven(const std::string& path) {
    return finalTarget(path).value_or(path);
}

} // namespace

// Two absent files are equal whatever their other fields hold; two present ones must agree on
// device, inode, size and the modification time to the nanosecond.
bool operator==(const FileStamp& a, const FileStamp& b) {
    if (a.exists != b.exists)
        return false;
    return !a.exists ||
           (a.device == b.device && a.inode == b.inode && a.size == b.size &&
            a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec);
}

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    // Only ENOENT counts as absent; any other failure of stat, such as EACCES, gives nothing.
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::optional<FileStamp>(FileStamp{}) : std::nullopt;
    if (!S_ISREG(status.st_mode))
        return FileStamp{}; // no other version of a catalogue: the save says why it cannot
    return FileStamp{.exists = true,
                     .device = status.st_dev,
                     .inode = status.st_ino,
                     .size = status.st_size,
                     .modified = status.st_mtim};
}

void KnownFiles::remember(const std::string& path) {
    const std::string target = finalOrGiven(path);
    // A stamp that cannot be read drops any earlier entry, so changedElsewhere then answers false
    // for this path.
    if (const auto stamp = stampOf(target))
        stamps_[target] = *stamp;
    else
        stamps_.erase(target);
}

bool KnownFiles::changedElsewhere(const std::string& path) const {
    const auto known = stamps_.find(finalOrGiven(path));
    if (known == stamps_.end())
        return false;
    // The key is already the final target, so it is stamped as it stands.
    const auto now = stampOf(known->first);
    return now && now->exists && !(*now == known->second);
}
