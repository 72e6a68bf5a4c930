/*
 * Reads the VmRSS line of /proc/self/status, given in kB, and multiplies it by 1024.
 */
#include "bench/scale/ProcessMemory.h"

#include <fstream>
#include <string>

std::int64_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}
