/*
 * Provides POSIX helpers for the storage code: an owning file descriptor, reads retried after
 * EINTR, and writes that are also continued after short writes. It also copies one descriptor's
 * content to another, compares contents, and opens and reads regular files, throwing FileError on
 * failure. writeAll and copyContent report failure as false and leave errno from the failing call.
 */
#include "storage/PosixFile.h"

#include "storage/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // Without this check a self-move would close the descriptor and then take back -1.
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

int UniqueFd::close() {
    if (fd_ < 0)
        return 0;
    // The descriptor is released before closing, so fd_ is -1 even when close fails; an empty
    // holder returns 0.
    return ::close(release());
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A short write leaves the rest for the next call: of 10 bytes, 4 written leaves 6 to
        // write.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool copyContent(int fromFd, int toFd) {
    std::string buffer(1 << 20, '\0');
    for (;;) {
        const long count = readSome(fromFd, buffer.data(), buffer.size());
        // A count of 0 is end of file and succeeds; a negative count is a read error and fails.
        if (count <= 0)
            return count == 0;
        if (!writeAll(toFd, std::string_view(buffer.data(), static_cast<std::size_t>(count))))
            return false;
    }
}

bool sameContent(int fd, const std::string& path) {
    const UniqueFd other(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat mine {
    }, theirs{};
    if (!other.valid() || ::fstat(fd, &mine) != 0 || ::fstat(other.get(), &theirs) != 0 ||
        !S_ISREG(theirs.st_mode))
        return false;
    // The same device and inode mean the same file, so the contents are equal without being read.
    if (mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino)
        return true;
    if (mine.st_size != theirs.st_size)
        return false;
    constexpr std::size_t chunk = 1 << 16;
    std::string a(chunk, '\0'), b(chunk, '\0');
    // Compares in 64 KiB chunks at the same offset. The other file must return exactly as many
    // bytes as this one did. A read of 0 before st_size, from a file that shrank, gives false.
    for (off_t at = 0; at < mine.st_size;) {
        const ssize_t got = ::pread(fd, a.data(), chunk, at);
        if (got <= 0 || ::pread(other.get(), b.data(), static_cast<std::size_t>(got), at) != got ||
            std::memcmp(a.data(), b.data(), static_cast<std::size_t>(got)) != 0)
            return false;
        at += got;
    }
    return true;
}

OpenedFile openRegularFile(const std::string& path) {
    // O_NONBLOCK keeps opening a FIFO from waiting for a writer; its type is then rejected below.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0)
        throw FileError(ioErrorCannotOpen, path, errno);
    // A directory is reported as EISDIR; any other non-regular file, such as a FIFO or device, is
    // reported as notRegularFile.
    if (S_ISDIR(status.st_mode))
        throw FileError(ioErrorCannotOpen, path, EISDIR);
    if (!S_ISREG(status.st_mode))
        throw FileError(ioErrorCannotOpen, path, notRegularFile);
    return {std::move(file), static_cast<std::size_t>(status.st_size)};
}

long readSome(int fd, char* into, std::size_t most) {
    for (;;) {
        const ssize_t count = ::read(fd, into, most);
        // Only EINTR is retried; any other error returns -1 with errno set.
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

bool nameTaken(const std::string& path) {
    struct stat status {};
    // lstat does not follow links, so a dangling symbolic link still counts as taken.
    return ::lstat(path.c_str(), &status) == 0;
}

std::string readWholeFile(const std::string& path) {
    const OpenedFile file = openRegularFile(path);
    // The size only guides the first read: a file that grew is still read to
    // its end, and nothing is set aside for bytes that never come.
    std::string content(std::min<std::size_t>(file.size, 1 << 20) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // The buffer doubles only once full. The extra byte lets a file of exactly its stat size
        // end without a resize. A 100-byte file gets 101 bytes, the first read fills 100, and the
        // next returns 0.
        if (filled == content.size())
            content.resize(content.size() * 2);
        const long count =
            readSome(file.fd.get(), content.data() + filled, content.size() - filled);
        if (count < 0)
            throw FileError(ioErrorCannotOpen, path, errno);
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    // The buffer is trimmed to the bytes actually read.
    content.resize(filled);
    return content;
}
