#include "AppFont.h"
#include "JapaneseQtTexts.h"
#include "ProgramRun.h"
#include "VardelApplication.h"

#include <csignal>

int main(int argc, char* argv[]) {
    // Beyond a file-size limit a write then fails with an error the save
    // reports, instead of the signal killing the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
    VardelApplication app(argc, argv);
    useCatalogueFont(app);
    useJapaneseQtTexts(app);
    return runVardel(app);
}
