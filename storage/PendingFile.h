#pragma once

#include "storage/LockedTemporary.h"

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
    // Creates the temporary file in the folder of the final target, readable
    // and writable by its owner alone. FileError 103 when it cannot be created.
    explicit PendingFile(std::string path);

    // The file that the save replaces, symbolic links followed.
    const std::string& target() const { return target_; }

    // Adds bytes to the content. FileError 101 on failure.
    void append(std::string_view bytes);

    // Flushes the whole content to disk. FileError 101 on failure.
    void finish();

    // Gives the finished file the target's permissions (its owner may always
    // read and write it; a new target stays readable by its owner alone),
    // renames it over the target and flushes the folder. FileError 101 when
    // the permissions cannot be set, 103 when the rename fails.
    void replaceTarget();

private:
    [[noreturn]] void fail(int code);

    std::string path_;
    std::string target_;
    std::optional<LockedTemporary> temporary_;
    std::uint64_t written_ = 0;
    std::uint64_t writebackStarted_ = 0;
};
