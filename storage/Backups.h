#pragma once

#include "storage/LockedTemporary.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program keeps three generations of backups in its folder, one set for
// every file it saves. The content a save replaces is first kept under a
// temporary name there; only once the new file has taken its place do the
// generations shift, so that a save that fails leaves every file as it was
// and the saved file exists at every instant.

// The extensions of the program files that hold the generations, newest first.
inline constexpr std::array<const char*, 3> backupExtensions{".bk1", ".bk2", ".bk3"};

// Where previous content that could not become backup 1 is kept, visible to
// the user and to the restore offer.
inline constexpr std::string_view keptKind = ".kept-";

// Keeps the present content of target, linked where the file system allows,
// else copied. Nothing when target is no regular file. FileError 101 when it
// is one but its content cannot be kept: no save may then replace it.
std::optional<LockedTemporary> keepPreviousContent(const std::string& target);

// The oldest generation goes once the save of target has succeeded; its
// pages are let go of the memory now, so that writing the new file takes
// memory the system already uses instead of fresh pages. Its bytes stay on
// disk, so a save that fails still leaves it as it was.
void releaseOldestGenerationFromMemory(const std::string& target);

// After a save replaced target: the oldest backup goes, the others move down
// one, and the kept content becomes backup 1, readable and writable by its
// owner. A target that is itself a backup takes no part in the shift. A step
// that fails ends the shift there: rather than replace a generation that could
// not move on, the kept content goes to a stamped name of keptKind, or stays
// under its temporary name when even that fails. Gives that name, or an empty
// text when the content became backup 1 or there was none.
std::string rotateBackups(const std::string& target, std::optional<LockedTemporary> previous);

// Previous content that a save killed before the shift left behind: a copy
// whose bytes backup 1 to 3 or target also hold goes, any other is given a
// stamped name of keptKind. Gives the names given.
std::vector<std::string> keepLeftoverPreviousContent(const std::string& target);
