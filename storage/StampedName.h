#pragma once

#include "storage/LockedTemporary.h"

#include <ctime>
#include <string>
#include <string_view>

// Copies the program keeps apart from the backups lie in the program folder
// under visible names of their own, "Vrdel010" + kind + "YYYYMMDD-HHMMSS" +
// ".vrd" by the local time, so that the user and the restore offer find them
// and no backup shift ever touches them.

// The local time as names carry it: "YYYYMMDD-HHMMSS".
std::string localTimeStamp(std::time_t now);

// A free name beside path for a second version of it:
// "name (ヴァルデル YYYYMMDD-HHMMSS).ext", with "-2", "-3"... when taken.
std::string keepBothName(const std::string& path, std::time_t now);

// The name of the attempt-th try: the first has no number after the time,
// later ones "-2", "-3", ….
std::string stampedProgramFile(std::string_view kind, std::time_t now, int attempt);

// Gives the temporary the first stamped name not yet taken; a file of such a
// name is never replaced. The full name given, or an empty text (errno set)
// when none could be given.
std::string placeUnderStampedName(LockedTemporary& file, std::string_view kind, std::time_t now);
