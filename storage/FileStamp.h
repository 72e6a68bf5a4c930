#pragma once

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>

// What tells one state of a file from another without reading it: the file
// a synchronising tool puts in its place is a new inode, and a program that
// writes it in place changes its size or modification time.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    friend bool operator==(const FileStamp& a, const FileStamp& b);
};

// The state of the file a path finally names; a path where no regular file
// lies has a stamp too (exists false), so that a file that appeared since is
// noticed.
// Nothing when the state cannot be read.
std::optional<FileStamp> stampOf(const std::string& path);

// The files this program read or wrote, each with the state it left it in,
// so that a save can tell whether someone else changed the file meanwhile.
class KnownFiles {
public:
    // After reading or writing path.
    void remember(const std::string& path);

    // True when path was read or written by this program and has changed
    // since; false for a file it never knew, or one it cannot look at now.
    bool changedElsewhere(const std::string& path) const;

private:
    std::map<std::string, FileStamp> stamps_; // by the file the path finally names
};
