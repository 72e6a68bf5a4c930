#pragma once

#include <string>

// Flushes a folder's entries to disk, so that a rename in it lasts; a folder
// that cannot be opened is passed over.
void syncFolder(const std::string& folder);
// The same for the folder that holds the file named.
void syncFolderOf(const std::string& path);

// True only for a regular file; a folder or a missing name is no file.
bool isRegularFile(const std::string& path);

// Moves a file to a name that is not taken, within a folder, across folders
// and across file systems. It never replaces an existing file. False when
// nothing was moved.
bool moveFileNoReplace(const std::string& from, const std::string& to);
