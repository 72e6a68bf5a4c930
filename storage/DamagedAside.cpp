/*
 * Keeps a copy of a damaged file in the program folder under a stamped name. keepDamagedAside
 * first requires a regular file, then gives back an earlier copy with the same size and bytes if
 * one exists, then checks free space against spareSpace, asking the caller when it is short. The
 * copy is made as a LockedTemporary, limited to its owner, and placed under its stamped name. The
 * copy's path is returned, or an empty string when none is kept.
 */
#include "storage/DamagedAside.h"

#include "storage/LockedTemporary.h"
#include "storage/PosixFile.h"
#include "storage/ProgramPaths.h"
#include "storage/StampedName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {
constexpr std::string_view damagedKind = ".damaged-";

// The copies aside in the program folder, by their full names.
std::vector<std::string> earlierAsides() {
    const std::string prefix = programFileName(".damaged-");
    std::vector<std::string> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(programFolder().c_str()),
                                                     ::closedir);
    if (!folder)
        return found;
    // readdir gives bare names, so each match is joined to the folder path.
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(prefix) && name.ends_with(".vrd"))
            found.push_back(programFolder() + std::string(name));
    }
    return found;
}

bool sameBytes(int a, int b) {
    std::array<char, 65536> left{};
    std::array<char, 65536> right{};
    for (;;) {
        const long count = readSome(a, left.data(), left.size());
        // b must give as many bytes as a did for each piece; a piece of zero from a ends the walk
        // as equal, the sizes having been matched before.
        if (count < 0 || readSome(b, right.data(), static_cast<std::size_t>(count)) != count)
            return false;
        if (count == 0)
            return true;
        if (std::string_view(left.data(), count) != std::string_view(right.data(), count))
            return false;
    }
}

// An earlier copy aside with the same bytes as the file, if there is one.
std::optional<std::string> sameCopyAside(const std::string& path, const struct stat& file) {
    for (const std::string& aside : earlierAsides()) {
        struct stat status {};
        // Sizes are compared first, so contents are read only for candidates of the same size.
        if (::stat(aside.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_size != file.st_size)
            continue;
        // Both files are opened anew for each candidate, since sameBytes reads them to their end.
        const UniqueFd original(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        const UniqueFd kept(::open(aside.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (original.valid() && kept.valid() && sameBytes(original.get(), kept.get()))
            return aside;
    }
    return std::nullopt;
}

std::uintmax_t availableSpace(const std::string& folder) {
    struct statvfs space {};
    if (::statvfs(folder.c_str(), &space) != 0)
        return 0;
    // A failing statvfs gives 0, which then counts as no room.
    return static_cast<std::uintmax_t>(space.f_bavail) * space.f_frsize;
}

} // namespace

bool roomForCopy(std::uintmax_t size, std::uintmax_t available) {
    // Checking available against spareSpace first keeps the subtraction from wrapping: below
    // spareSpace the answer is false whatever the size.
    return available >= spareSpace && available - spareSpace >= size;
}

std::string keepDamagedAside(const std::string& path, const CopyDespiteSpace& copyAnyway,
                             std::time_t now) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return {};
    // An identical earlier copy is given back and no new one is made.
    if (std::optional<std::string> kept = sameCopyAside(path, file))
        return *kept;
    const auto size = static_cast<std::uintmax_t>(file.st_size);
    // copyAnyway is asked only when space is short, with the size and the space available.
    if (const std::uintmax_t available = availableSpace(programFolder());
        !roomForCopy(size, available) && !copyAnyway(size, available))
        return {};
    std::optional<LockedTemporary> copy =
        LockedTemporary::copyOf(path, stampedProgramFile(damagedKind, now, 1));
    // The copy is ours, made now: readable by its owner alone, whatever the
    // damaged file allowed.
    if (!copy || !copy->setMode(0600))
        return {};
    return placeUnderStampedName(*copy, damagedKind, now);
}
