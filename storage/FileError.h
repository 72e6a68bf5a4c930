#pragma once

#include <stdexcept>
#include <string>

// The I/O error codes the window shows to the user.
inline constexpr int ioErrorWriteFailed = 101;
inline constexpr int ioErrorCannotOpen = 103;

// Our own cause beside the system's error numbers: the name is a FIFO, a
// device or a socket, which the program never reads or writes.
inline constexpr int notRegularFile = -1;

// What the program was doing with the file when it failed.
enum class FileAction { reading, writing };

// A file that could not be opened, created or written. what() is the text for
// the screen (UTF-8): what failed with which file and why, what the user can
// do about it, and last the line "I/O エラー (code)". The path and the reason,
// in Japanese, let the window say more.
class FileError : public std::runtime_error {
public:
    FileError(int code, std::string path, int systemError, FileAction action = FileAction::reading);

    int code() const { return code_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    // "I/O エラー (code)：reason"
    std::string detail() const;

private:
    int code_;
    std::string path_;
    std::string reason_;
};
