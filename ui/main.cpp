#include "AppFont.h"
#include "CommandLine.h"
#include "JapaneseQtTexts.h"
#include "ProgramRun.h"
#include "VardelApplication.h"

#include <QLocale>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Beyond a file-size limit a write then fails with an error the save
    // reports, instead of the signal killing the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
    VardelApplication app(argc, argv);
    const CommandLineRequest request = readCommandLine(app.arguments(), QLocale::system());
    std::fputs(request.output.toLocal8Bit().constData(), stdout);
    std::fputs(request.errorOutput.toLocal8Bit().constData(), stderr);
    if (request.endStatus)
        return *request.endStatus;
    useCatalogueFont(app);
    useJapaneseQtTexts(app);
    return runVardel(app, request.catalogueFile);
}
