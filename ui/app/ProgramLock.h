#pragma once

#include "storage/ProgramPaths.h"
#include "ui/datafiles/CatalogueLock.h"

// While the program runs it holds a lock file beside its data file, so that a
// second copy on the same program folder finds it and stays out instead of
// overwriting the first one's work at its close.
class ProgramLock : public CatalogueLock {
public:
    ProgramLock() : CatalogueLock(QString::fromStdString(programFile(".lock"))) {}
};
