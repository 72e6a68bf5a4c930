#pragma once

#include "PosixFile.h"

#include <string>
#include <string_view>

// A new file written beside its target that replaces the target only once its
// whole content is on disk; until then the target stays as it was. A pending
// file that never replaced its target is removed when dropped.
class PendingFile {
public:
    // Creates the temporary file in the target's folder, with the target's
    // permissions or, for a new target, the usual ones for a new file.
    // FileError 103 when it cannot be created.
    explicit PendingFile(std::string target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Adds bytes to the content. FileError 101 on failure.
    void append(std::string_view bytes);

    // Flushes the whole content to disk and closes the file. FileError 101 on
    // failure.
    void finish();

    // Renames the finished file over the target and flushes the folder.
    // FileError 103 when the rename fails.
    void replaceTarget();

private:
    void fail(int code);

    std::string target_;
    std::string folder_;
    std::string temporary_;
    UniqueFd file_;
};
