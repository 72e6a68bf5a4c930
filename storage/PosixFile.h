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

// The whole content of a file, read in one go with read access only.
// FileError 103 when it cannot be opened or read.
std::string readWholeFile(const std::string& path);
