#include "Backups.h"

#include "FileMove.h"
#include "ProgramPaths.h"

#include <unistd.h>

void rotateBackups(const std::string& target) {
    const std::string newest = programFile(".bk1");
    const std::string middle = programFile(".bk2");
    const std::string oldest = programFile(".bk3");
    if (isRegularFile(oldest))
        ::unlink(oldest.c_str());
    if (isRegularFile(middle))
        moveFileNoReplace(middle, oldest);
    if (isRegularFile(newest))
        moveFileNoReplace(newest, middle);
    if (isRegularFile(target))
        moveFileNoReplace(target, newest);
}
