#pragma once

#include <string>
#include <string_view>

// Owns an open file descriptor and closes it when dropped.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { close(); }

    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int release();
    // 0, or -1 with errno set when the system reports a failure on close.
    int close();

private:
    int fd_ = -1;
};

// Writes every byte, going on after short writes; false with errno set.
bool writeAll(int fd, std::string_view bytes);

// Copies the rest of one file into another; false with errno set.
bool copyContent(int fromFd, int toFd);

// True when the file named is the open file itself or holds the same bytes;
// false also when it cannot be read.
bool sameContent(int fd, const std::string& path);

// A regular file opened for reading only, with its size at the time. Anything
// else (a folder, a FIFO, a device, a link loop) is refused with FileError 103
// and its reason, and is never waited on: a FIFO without a writer would block
// an ordinary open for good.
struct OpenedFile {
    UniqueFd fd;
    std::size_t size;
};
OpenedFile openRegularFile(const std::string& path);

// Reads up to `most` bytes, going on after interruptions: their count, 0 at
// the end, -1 with errno set on failure.
long readSome(int fd, char* into, std::size_t most);

// Whether anything, a dangling link included, goes by that name.
bool nameTaken(const std::string& path);

// The whole content of a regular file, read with read access only.
// FileError 103 when it cannot be opened or read.
std::string readWholeFile(const std::string& path);
