#pragma once

#include "storage/ProgramFolderChoice.h"

#include <string>

// The program's own files lie in the program folder (see ProgramFolderChoice.h)
// and are named "Vrdel010" plus their extension.

// The program folder, ending with '/'.
std::string programFolder();

// Makes a missing program folder for its user alone, before any of its files
// is touched. The system's error number when that fails, else 0.
int makeProgramFolder();

// The installed program's folder in the user's data folder, narrowed to its
// user alone when a plain mkdir or an earlier version left it open to others
// (see narrowToOneUser). The folder of a portable copy, beside the program,
// is its user's to arrange and stays as it is.
FolderPrivacy narrowProgramFolder();

// Points the program folder elsewhere (tests); an empty folder restores the
// executable's own.
void setProgramFolder(const std::string& folder);

// A program file's name without its folder.
std::string programFileName(const std::string& extension);
std::string programFile(const std::string& extension);
std::string dataFilePath();
std::string iniFilePath();
// Where the catalogue goes when the program has to end without saving it to
// its data file (the display lost, an end no one could answer).
std::string recoveryFilePath();
// Where every command goes as it is done, until the catalogue is saved: what
// recovers the work of a session that ended abnormally.
std::string journalFilePath();
