// A library preloaded into a test program: it makes chosen system calls fail
// with a chosen error, the way a full disk, a failing device or a file system
// gone read-only would, so that the tests see what the program does then.
//
// VARDEL_FAULTS holds rules separated by ';', each "call:pattern:errno", for
// example "rename:*/Vrdel010.bk1:28". A call fails when its name is the rule's
// and the path it acts on matches the pattern (fnmatch, '*' also crossing
// '/'): for a call given two names the new name, for one given a descriptor
// the name the descriptor leads to. Read afresh at every call, so a test can
// change the rules between its cases.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The errno of the first rule for the call matching path, else 0.
int faultFor(std::string_view call, const std::string& path) {
    const char* rules = std::getenv("VARDEL_FAULTS");
    if (!rules)
        return 0;
    std::string_view rest(rules);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view rule = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t first = rule.find(':');
        const std::size_t last = rule.rfind(':');
        if (first == std::string_view::npos || first == last || rule.substr(0, first) != call)
            continue;
        const std::string pattern(rule.substr(first + 1, last - first - 1));
        if (::fnmatch(pattern.c_str(), path.c_str(), 0) == 0)
            return std::atoi(std::string(rule.substr(last + 1)).c_str());
    }
    return 0;
}

std::string pathOfFd(int fd) {
    char name[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), name, sizeof name - 1);
    return length > 0 ? std::string(name, static_cast<std::size_t>(length)) : std::string();
}

// A name relative to a folder descriptor, made absolute as the fault rules see it.
std::string pathAt(int folder, const char* name) {
    if (name[0] == '/' || folder == AT_FDCWD)
        return name;
    return pathOfFd(folder) + "/" + name;
}

// Only files: the test's own output must reach its terminal or pipe.
int fileFault(std::string_view call, int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return faultFor(call, pathOfFd(fd));
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Fails the call with the rule's error, or goes on to the real call.
#define FAULT_OR_CALL(call, path, type, ...)                                                       \
    if (const int fault = faultFor(call, path)) {                                                  \
        errno = fault;                                                                             \
        return -1;                                                                                 \
    }                                                                                              \
    static const auto real = next<type>(call);                                                     \
    return real(__VA_ARGS__)

} // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept {
    FAULT_OR_CALL("rename", to, int (*)(const char*, const char*), from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    FAULT_OR_CALL("renameat", pathAt(toFolder, to), int (*)(int, const char*, int, const char*),
                  fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
              unsigned flags) noexcept {
    FAULT_OR_CALL("renameat2", pathAt(toFolder, to),
                  int (*)(int, const char*, int, const char*, unsigned), fromFolder, from, toFolder,
                  to, flags);
}

int link(const char* from, const char* to) noexcept {
    FAULT_OR_CALL("link", to, int (*)(const char*, const char*), from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    FAULT_OR_CALL("linkat", pathAt(toFolder, to), int (*)(int, const char*, int, const char*, int),
                  fromFolder, from, toFolder, to, flags);
}

int fsync(int fd) {
    FAULT_OR_CALL("fsync", pathOfFd(fd), int (*)(int), fd);
}

int fchmod(int fd, mode_t mode) noexcept {
    FAULT_OR_CALL("fchmod", pathOfFd(fd), int (*)(int, mode_t), fd, mode);
}

int chmod(const char* path, mode_t mode) noexcept {
    FAULT_OR_CALL("chmod", path, int (*)(const char*, mode_t), path, mode);
}

int fdatasync(int fd) {
    FAULT_OR_CALL("fdatasync", pathOfFd(fd), int (*)(int), fd);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    if (const int fault = fileFault("write", fd)) {
        errno = fault;
        return -1;
    }
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return real(fd, bytes, count);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t at) {
    if (const int fault = fileFault("pwrite", fd)) {
        errno = fault;
        return -1;
    }
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return real(fd, bytes, count, at);
}
}
