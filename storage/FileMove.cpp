#include "storage/FileMove.h"

#include "storage/PosixFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool renameNoReplace(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// Drops the old name of a file that now has two; false, with the new name
// dropped again, when the old one cannot go.
bool dropOldName(const std::string& from, const std::string& to) {
    if (::unlink(from.c_str()) == 0)
        return true;
    ::unlink(to.c_str());
    return false;
}

// Another file system: the copy goes to a name created exclusively, reaches
// the disk, and only then does the original go.
bool copyThenUnlink(const std::string& from, const std::string& to) {
    const UniqueFd source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!source.valid() || ::fstat(source.get(), &status) != 0)
        return false;
    UniqueFd copy(
        ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777));
    if (!copy.valid())
        return false;
    if (!copyContent(source.get(), copy.get()) || ::fsync(copy.get()) != 0 || copy.close() != 0) {
        ::unlink(to.c_str());
        return false;
    }
    return dropOldName(from, to);
}

bool refusesHardLinks(int error) {
    return error == EPERM || error == ENOTSUP;
}
} // namespace

void syncFolder(const std::string& folder) {
    const UniqueFd handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.valid())
        ::fsync(handle.get());
}

void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    syncFolder(folder.empty() ? std::string(".") : folder);
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool moveFileNoReplace(const std::string& from, const std::string& to) {
    if (renameNoReplace(from, to))
        return true;
    int error = errno;
    // A file system that refuses the no-replace rename: a hard link fails just
    // the same when the new name is taken.
    if (error == EINVAL || error == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0)
            return dropOldName(from, to);
        error = errno;
        // Nor hard links: only a copy is left.
        if (refusesHardLinks(error))
            error = EXDEV;
    }
    return error == EXDEV && copyThenUnlink(from, to);
}
