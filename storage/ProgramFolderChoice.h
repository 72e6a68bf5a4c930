#pragma once

#include <functional>
#include <optional>
#include <string>

// Where the program keeps its own files. A copy that may create files beside
// its executable (a portable copy, the build folder) keeps them there; an
// installed program keeps them in each user's data folder, so that one copy
// in the system's bin folder serves every user and no two users share a file.

// The folder's name ending with '/'.
std::string withSeparator(std::string folder);

// What the choice looks up on the system; tests give their own.
struct FolderLookups {
    // An environment variable, nothing when it is not set.
    std::function<std::optional<std::string>(const char* name)> environment;
    // The home folder that the user's account names.
    std::function<std::string()> accountHome;
    // Whether the effective user may create files in the folder.
    std::function<bool(const std::string& folder)> mayCreateFiles;
};

FolderLookups systemLookups();

// The executable's folder when files may be created there, unless it is the
// folder the program is installed into: an administrator may write there,
// but an installed program never scatters its files among the system's
// programs. Otherwise the user's folder. The answer ends with '/'.
std::string chooseProgramFolder(const std::string& exeFolder, const std::string& installBinFolder,
                                const FolderLookups& lookups);

// $XDG_DATA_HOME when it is set and absolute, else $HOME/.local/share, else
// the account's home + /.local/share; then "vardel/". Empty when no home is known.
std::string userProgramFolder(const FolderLookups& lookups);

// Makes the folder and its missing parents, each readable by its user alone
// (mode 0700); a folder already there is left as it is. The system's error
// number when that fails, 0 when the folder is there.
int makeFolderForOneUser(const std::string& folder);

// What became of a folder meant to be readable by its user alone.
struct FolderPrivacy {
    enum Outcome { alreadyPrivate, narrowed, cannotNarrow } outcome;
    int error = 0; // the system's error number when it cannot be narrowed
};

// A folder that other accounts may read or enter is narrowed to mode 0700
// when the effective user owns it; another account's folder (EPERM), or one
// whose mode cannot be set, stays as it is.
FolderPrivacy narrowToOneUser(const std::string& folder);
