#include "StampedName.h"

#include "FileMove.h"
#include "ProgramPaths.h"

#include <cerrno>
#include <sys/stat.h>

namespace {
constexpr int mostStampedNames = 100;

bool nameTaken(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}
} // namespace

std::string stampedProgramFile(std::string_view kind, std::time_t now, int attempt) {
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
    return programFile(std::string(kind) + stamp + suffix + ".vrd");
}

std::string placeUnderStampedName(LockedTemporary& file, std::string_view kind, std::time_t now) {
    for (int attempt = 1; attempt <= mostStampedNames; ++attempt) {
        const std::string name = stampedProgramFile(kind, now, attempt);
        if (file.placeAsNew(name)) {
            syncFolder(programFolder());
            return name;
        }
        const int error = errno;
        if (!nameTaken(name)) {
            errno = error;
            return {};
        }
    }
    errno = EEXIST;
    return {};
}
