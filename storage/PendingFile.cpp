#include "PendingFile.h"

#include "FileError.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

std::string temporaryName(const std::string& folder, const std::string& target, int attempt) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return folder + "/." + std::filesystem::path(target).filename().string() + ".saving-" +
           std::to_string(::getpid()) + "-" + std::to_string(ticks) + "-" + std::to_string(attempt);
}

void syncFolder(const std::string& folder) {
    const UniqueFd handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.valid())
        ::fsync(handle.get());
}
} // namespace

PendingFile::PendingFile(std::string target)
    : target_(std::move(target)), folder_(folderOf(target_)) {
    for (int attempt = 0; !file_.valid() && attempt < 100; ++attempt) {
        temporary_ = temporaryName(folder_, target_, attempt);
        // Mode 0666 lets the umask give a new file its usual permissions.
        file_ = UniqueFd(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file_.valid() && errno != EEXIST)
            break;
    }
    if (!file_.valid()) {
        const int error = errno;
        temporary_.clear();
        throw FileError(ioErrorCannotOpen, target_, error);
    }
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(file_.get(), old.st_mode & 07777);
}

PendingFile::~PendingFile() {
    file_.close();
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void PendingFile::append(std::string_view bytes) {
    if (!writeAll(file_.get(), bytes))
        fail(ioErrorWriteFailed);
}

void PendingFile::finish() {
    if (::fsync(file_.get()) != 0 || file_.close() != 0)
        fail(ioErrorWriteFailed);
}

void PendingFile::replaceTarget() {
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(ioErrorCannotOpen);
    temporary_.clear();
    syncFolder(folder_);
}

void PendingFile::fail(int code) {
    const int error = errno;
    file_.close();
    ::unlink(temporary_.c_str());
    temporary_.clear();
    throw FileError(code, target_, error);
}
