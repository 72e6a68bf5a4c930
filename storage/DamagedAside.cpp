#include "DamagedAside.h"

#include "FileMove.h"
#include "LockedTemporary.h"
#include "ProgramPaths.h"

#include <sys/stat.h>

namespace {
constexpr int mostAsideNames = 100;

std::string asideName(std::time_t now, int attempt) {
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
    return programFile(std::string(".damaged-") + stamp + suffix + ".vrd");
}

bool nameTaken(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}
} // namespace

std::string keepDamagedAside(const std::string& path, std::time_t now) {
    std::optional<LockedTemporary> copy = LockedTemporary::copyOf(path, asideName(now, 1));
    if (!copy)
        return {};
    for (int attempt = 1; attempt <= mostAsideNames; ++attempt) {
        const std::string name = asideName(now, attempt);
        if (copy->placeAsNew(name)) {
            syncFolder(programFolder());
            return name;
        }
        if (!nameTaken(name))
            break;
    }
    return {};
}
