#pragma once

#include <string>

// What lies at the name of a lock file that a running copy of the program
// makes and keeps open under an exclusive lock for as long as it runs.
enum class LockName {
    Free,     // nothing, or something abandoned that was just removed
    Recorded, // a lock naming its owner: whether that owner still runs decides
    Busy,     // a running process holds it, whatever it holds
    Blocked,  // something that is no lock file and is not ours to remove
};

struct LockNameState {
    LockName state;
    int systemError = 0; // Blocked: why, as a system error number
};

// Clears the name of a lock that cannot belong to a running copy: a file no
// process holds whose owner cannot be read (empty, cut short, garbage), and an
// empty folder, link, FIFO or socket of this user, none of which a running copy
// ever makes. A file too large to be a lock, a folder with something in it and
// anything of another user are left alone.
LockNameState clearAbandonedLock(const std::string& path);

// Why no new file can be made in a folder, as a system error number: no
// right to write, a read-only file system, no space or no free entry left.
// EIO when none of these shows.
int whyNoNewFileIn(const std::string& folder);
