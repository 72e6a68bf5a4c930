#pragma once

#include "LockedTemporary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A new file written beside its target that replaces the target only once its
// whole content is on disk; until then the target stays as it was. A target
// that is a symbolic link is replaced where the link leads, and the link stays.
// A pending file that never replaced its target is removed when dropped.
class PendingFile {
public:
    // Creates the temporary file in the folder of the final target, with the
    // target's permissions or, for a new target, the usual ones for a new
    // file; its owner may always read and write it. FileError 103 when it
    // cannot be created.
    explicit PendingFile(std::string path);

    // The file that the save replaces, symbolic links followed.
    const std::string& target() const { return target_; }

    // Adds bytes to the content. FileError 101 on failure.
    void append(std::string_view bytes);

    // Flushes the whole content to disk. FileError 101 on failure.
    void finish();

    // Renames the finished file over the target and flushes the folder.
    // FileError 103 when the rename fails.
    void replaceTarget();

private:
    [[noreturn]] void fail(int code);

    std::string path_;
    std::string target_;
    std::optional<LockedTemporary> temporary_;
    std::uint64_t written_ = 0;
    std::uint64_t writebackStarted_ = 0;
};
