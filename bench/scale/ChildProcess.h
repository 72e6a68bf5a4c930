#pragma once

#include <string>
#include <vector>

struct ChildRun {
    double seconds = 0; // from before the fork to after its end was reaped
    double endedAt = 0; // when its end was reaped, in seconds of the monotonic clock
    std::string output; // its standard output
    int status = -1;    // its exit status, -1 when it did not end normally
};

// Runs a program (argument 0 is its path) as a whole new process and waits for it.
ChildRun runChild(const std::vector<std::string>& arguments);

// The number after "key " on a line of the output; 0 when there is none.
double valueIn(const std::string& output, const std::string& key);
