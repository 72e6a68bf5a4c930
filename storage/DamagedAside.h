#pragma once

#include <ctime>
#include <string>

// A damaged data file is copied aside before anything can replace it, to
// "Vrdel010.damaged-YYYYMMDD-HHMMSS.vrd" in the program folder, named by the
// local time: no backup shift ever touches such a file. An aside file of that
// name already there is never replaced; the copy takes "-2", "-3", … after the
// time instead. Gives the full name of the copy, or an empty text when no copy
// could be made.
std::string keepDamagedAside(const std::string& path, std::time_t now = std::time(nullptr));
