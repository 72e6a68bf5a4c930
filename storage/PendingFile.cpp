#include "storage/PendingFile.h"

#include "storage/FileError.h"
#include "storage/FileMove.h"
#include "storage/LinkTarget.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t ownerReadWrite = S_IRUSR | S_IWUSR;

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

std::string targetOf(const std::string& path) {
    const std::optional<std::string> target = finalTarget(path);
    if (!target)
        throw FileError(ioErrorCannotOpen, path, errno, FileAction::writing);
    return *target;
}
} // namespace

PendingFile::PendingFile(std::string path)
    : path_(std::move(path)), target_(targetOf(path_)),
      temporary_(LockedTemporary::create(target_)) {
    if (!temporary_)
        throw FileError(ioErrorCannotOpen, path_, errno, FileAction::writing);
}

void PendingFile::append(std::string_view bytes) {
    if (!writeAll(temporary_->fd(), bytes))
        fail(ioErrorWriteFailed);
    written_ += bytes.size();
    // The disk starts on what is written while the rest is still being
    // made, so that the closing flush waits only for the last part.
    constexpr std::uint64_t writebackStep = 8 << 20;
    if (written_ - writebackStarted_ >= writebackStep) {
        ::sync_file_range(temporary_->fd(), static_cast<off_t>(writebackStarted_),
                          static_cast<off_t>(written_ - writebackStarted_), SYNC_FILE_RANGE_WRITE);
        writebackStarted_ = written_;
    }
}

void PendingFile::finish() {
    if (::fsync(temporary_->fd()) != 0)
        fail(ioErrorWriteFailed);
}

void PendingFile::replaceTarget() {
    // The content is readable by its owner alone until here; it takes the
    // mode of the file it replaces as that file is now, or stays so for a
    // new one. A mode that cannot be set fails the save rather than leave a
    // file more open, or less usable, than its owner chose.
    struct stat old {};
    const mode_t mode = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)
                            ? old.st_mode | ownerReadWrite
                            : ownerReadWrite;
    if (!temporary_->setMode(mode))
        fail(ioErrorWriteFailed);
    if (!temporary_->replace(target_))
        fail(ioErrorCannotOpen);
    syncFolder(folderOf(target_));
}

void PendingFile::fail(int code) {
    const int error = errno;
    temporary_.reset();
    throw FileError(code, path_, error, FileAction::writing);
}
