#pragma once

#include "LockedTemporary.h"

#include <array>
#include <optional>
#include <string>

// The program keeps three generations of backups in its folder, one set for
// every file it saves. The content a save replaces is first kept under a
// temporary name there; only once the new file has taken its place do the
// generations shift, so that a save that fails leaves every file as it was
// and the saved file exists at every instant.

// The extensions of the program files that hold the generations, newest first.
inline constexpr std::array<const char*, 3> backupExtensions{".bk1", ".bk2", ".bk3"};

// Keeps the present content of target, linked where the file system allows,
// else copied. Nothing when target is no regular file or cannot be kept.
std::optional<LockedTemporary> keepPreviousContent(const std::string& target);

// The oldest generation goes once the save of target has succeeded; its
// pages are let go of the memory now, so that writing the new file takes
// memory the system already uses instead of fresh pages. Its bytes stay on
// disk, so a save that fails still leaves it as it was.
void releaseOldestGenerationFromMemory(const std::string& target);

// After a save replaced target: the oldest backup goes, the others move down
// one, and the kept content becomes backup 1, readable and writable by its
// owner. A target that is itself a backup takes no part in the shift. A step
// that fails ends the shift there, and the kept content is dropped rather
// than replace a generation that could not move on.
void rotateBackups(const std::string& target, std::optional<LockedTemporary> previous);
