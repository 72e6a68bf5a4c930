#pragma once

#include "storage/PosixFile.h"

#include <optional>
#include <string>
#include <sys/types.h>

// A hidden file ".NAME.saving-…" beside the file NAME it is meant to become,
// held under an exclusive lock for as long as this object lives: the clean-up
// of left-over temporaries takes only files whose lock it can take, so it
// never removes one that a running save, of this copy or another, still needs.
// A temporary dropped before it took its final name is removed.
class LockedTemporary {
public:
    // A new, empty file, open for reading and writing, readable and writable
    // by its owner alone from its first instant, whatever the umask. Nothing
    // when it cannot be created, with errno set.
    static std::optional<LockedTemporary> create(const std::string& beside);

    // A temporary that an earlier save left behind, taken over with its lock;
    // nothing when a running save still holds it or it is no regular file.
    static std::optional<LockedTemporary> claimLeftover(const std::string& path);

    // A second name for an existing file, made without copying; nothing when
    // the file system refuses the link or another program holds the file's lock.
    static std::optional<LockedTemporary> linkOf(const std::string& existing,
                                                 const std::string& beside);

    // A copy of an existing regular file, flushed to disk, with the file's
    // permissions and always readable and writable by its owner. Nothing when
    // the file cannot be read or the copy cannot be made.
    static std::optional<LockedTemporary> copyOf(const std::string& existing,
                                                 const std::string& beside);

    LockedTemporary(LockedTemporary&& other) noexcept;
    LockedTemporary& operator=(LockedTemporary&&) = delete;
    LockedTemporary(const LockedTemporary&) = delete;
    LockedTemporary& operator=(const LockedTemporary&) = delete;
    ~LockedTemporary();

    // The temporary name, empty once the file took its final one.
    const std::string& path() const { return path_; }

    // The open file; none for a link to a file that its owner may not read.
    int fd() const { return file_.get(); }

    // Sets the permission bits; false with errno set when they cannot be set.
    bool setMode(mode_t mode);

    // Renames the temporary over name; false with errno set when it cannot.
    bool replace(const std::string& name);

    // Gives the temporary a name that no file has yet; false with errno set
    // (EEXIST when the name is taken).
    bool placeAsNew(const std::string& name);

    // Lets the file keep its temporary name for good, and gives that name.
    std::string leaveInPlace();

private:
    LockedTemporary(std::string path, UniqueFd file);

    std::string path_;
    UniqueFd file_;
};

// The start of the names of the temporaries meant to become the file named.
std::string temporaryPrefix(const std::string& name);

// Removes the temporaries that earlier saves left beside target and in the
// program folder, skipping any that a running save holds and those holding
// previous content on its way to backup 1 (see Backups.h).
void removeLeftoverTemporaries(const std::string& target);
