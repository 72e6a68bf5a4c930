#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

// Asked when a copy of size bytes would leave the folder less free space than
// it keeps spare (available: what it has now); true to copy all the same.
using CopyDespiteSpace = std::function<bool(std::uintmax_t size, std::uintmax_t available)>;

// The free space a copy aside must leave in its folder: the other files of
// the program still have to be saved there.
inline constexpr std::uintmax_t spareSpace = 64ull << 20;

// True when a copy of size bytes leaves at least the spare space free.
bool roomForCopy(std::uintmax_t size, std::uintmax_t available);

// A damaged data file is copied aside before anything can replace it, to
// "Vrdel010.damaged-YYYYMMDD-HHMMSS.vrd" in the program folder, named by the
// local time: no backup shift ever touches such a file. An aside file of that
// name already there is never replaced; the copy takes "-2", "-3", … after the
// time instead. A copy of the same bytes kept earlier is not made again: its
// name is given instead. A copy that would leave too little free space is made
// only when copyAnyway says so. Gives the full name of the copy, or an empty
// text when there is none.
std::string keepDamagedAside(const std::string& path, const CopyDespiteSpace& copyAnyway,
                             std::time_t now = std::time(nullptr));
