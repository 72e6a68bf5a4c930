#include "storage/LinkTarget.h"

#include <cerrno>
#include <filesystem>

namespace {
// As many links as the system itself follows before it gives up.
constexpr int mostLinks = 40;
} // namespace

std::optional<std::string> finalTarget(const std::string& path) {
    std::filesystem::path current(path);
    for (int followed = 0; followed <= mostLinks; ++followed) {
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error)
            return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    errno = ELOOP;
    return std::nullopt;
}
