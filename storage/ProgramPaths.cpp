/*
 * Resolves the program folder once per process and builds the names of the program's files inside
 * it. A test override set through setProgramFolder takes precedence over the cached choice, which
 * uses the executable's folder, the configured install folder and the system lookups.
 */
#include "storage/ProgramPaths.h"

#include "storage/ProgramFolderChoice.h"

#include <filesystem>

namespace {
std::string& folderOverride() {
    // Empty means no override is set.
    static std::string folder;
    return folder;
}

std::string executableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current folder stands in.
    if (error)
        return withSeparator(std::filesystem::current_path().string());
    return withSeparator(exe.parent_path().string());
}
} // namespace

std::string programFolder() {
    if (!folderOverride().empty())
        return folderOverride();
    // Chosen on the first call only; later environment changes do not move it.
    static const std::string folder =
        chooseProgramFolder(executableFolder(), VARDEL_INSTALL_BINDIR, systemLookups());
    return folder;
}

int makeProgramFolder() {
    return makeFolderForOneUser(programFolder());
}

FolderPrivacy narrowProgramFolder() {
    const std::string folder = programFolder();
    // A portable copy's folder is reported as alreadyPrivate without being examined.
    if (folder != userProgramFolder(systemLookups()))
        return {FolderPrivacy::alreadyPrivate};
    return narrowToOneUser(folder);
}

void setProgramFolder(const std::string& folder) {
    folderOverride() = folder.empty() ? std::string() : withSeparator(folder);
}

std::string programFileName(const std::string& extension) {
    return "Vrdel010" + extension;
}

std::string programFile(const std::string& extension) {
    return programFolder() + programFileName(extension);
}

std::string dataFilePath() {
    return programFile(".vrd");
}

std::string recoveryFilePath() {
    return programFile(".recovery.vrd");
}

std::string journalFilePath() {
    return programFile(".journal");
}

std::string iniFilePath() {
    return programFile(".ini");
}
