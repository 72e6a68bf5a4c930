/*
 * Builds names stamped with the local time and claims one for a temporary file. A counter is added
 * when the plain name is taken: keepBothName probes names until one is free, and
 * placeUnderStampedName lets placeAsNew refuse a taken name and tries the next number.
 */
#include "storage/StampedName.h"

#include "storage/FileMove.h"
#include "storage/PosixFile.h"
#include "storage/ProgramPaths.h"

#include <cerrno>
#include <filesystem>

namespace {
constexpr int mostStampedNames = 100;
} // namespace

std::string localTimeStamp(std::time_t now) {
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    // The stamp takes 15 characters and a terminating zero, well within the 32-byte buffer.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

std::string keepBothName(const std::string& path, std::time_t now) {
    const std::filesystem::path original(path);
    const std::string base =
        (original.parent_path() / original.stem()).string() + " (ヴァルデル " + localTimeStamp(now);
    const std::string extension = original.extension().string();
    for (int attempt = 1;; ++attempt) {
        const std::string name =
            base + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + ")" + extension;
        if (!nameTaken(name))
            return name;
    }
}

std::string stampedProgramFile(std::string_view kind, std::time_t now, int attempt) {
    const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
    return programFile(std::string(kind) + localTimeStamp(now) + suffix + ".vrd");
}

std::string placeUnderStampedName(LockedTemporary& file, std::string_view kind, std::time_t now) {
    for (int attempt = 1; attempt <= mostStampedNames; ++attempt) {
        const std::string name = stampedProgramFile(kind, now, attempt);
        if (file.placeAsNew(name)) {
            syncFolder(programFolder());
            return name;
        }
        // errno is kept because nameTaken may change it; a name that is still free means placing
        // failed for another reason, so trying further numbers would not help.
        const int error = errno;
        if (!nameTaken(name)) {
            errno = error;
            return {};
        }
    }
    // When all 100 names are taken, the failure is reported as EEXIST.
    errno = EEXIST;
    return {};
}
