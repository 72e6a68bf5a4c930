#include "ui/app/AppFont.h"
#include "ui/app/CommandLine.h"
#include "ui/app/CsvCommandLine.h"
#include "ui/app/JapaneseQtTexts.h"
#include "ui/app/ProgramRun.h"
#include "ui/app/VardelApplication.h"

#include <QCoreApplication>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

void print(const CommandLineRequest& request) {
    std::fputs(request.output.toLocal8Bit().constData(), stdout);
    std::fputs(request.errorOutput.toLocal8Bit().constData(), stderr);
}

// Help, the version and a CSV export need no display, so they are answered
// before the GUI application, which cannot start without one. Anything else waits for it:
// it takes Qt's own options (-platform, -style ...) out of the command line.
std::optional<int> answeredWithoutDisplay(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    const CommandLineRequest request = readCommandLine(core.arguments(), QLocale::system());
    if (!request.endStatus && request.exportCsv)
        return exportCatalogueAsCsv(request.catalogueFile, stdout, stderr);
    if (request.endStatus != 0)
        return std::nullopt;
    print(request);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Beyond a file-size limit a write then fails with an error the save
    // reports, instead of the signal killing the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto status = answeredWithoutDisplay(argc, argv))
        return *status;
    VardelApplication app(argc, argv);
    // Wayland compositors find the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VARDEL_APP_ID));
    const CommandLineRequest request = readCommandLine(app.arguments(), QLocale::system());
    print(request);
    if (request.endStatus)
        return *request.endStatus;
    if (request.exportCsv)
        return exportCatalogueAsCsv(request.catalogueFile, stdout, stderr);
    useCatalogueFont(app);
    useJapaneseQtTexts(app);
    return runVardel(app, request.catalogueFile);
}
